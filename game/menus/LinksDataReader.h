#pragma once
// data/links.json: the rating page, the two more-games pages and the privacy page. Every
// field must be there and be an http or https address; a broken file is refused naming the
// file and the field.
#include <string_view>

#include "menus/MenuLinks.h"

inline constexpr const char* kLinksFile = "links.json";

// Throws engine::DataError on a refused file.
MenuLinks readMenuLinks(std::string_view text, const char* displayName = kLinksFile);
MenuLinks loadMenuLinks();
