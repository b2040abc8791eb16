#pragma once
// A word-bound label: it shows one word of the translation tables in the stored language,
// or its own text for that language when it has a full set (one per language number, 0 to
// 9). It translates itself each time it is enabled; with no language chosen yet (0) it keeps
// the text it was made with.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Label.h"
#include "localization/LocalizationMessages.h"
#include "localization/Word_is.h"

class Language_Changer : public engine::Component {
    KE_COMPONENT(Language_Changer, engine::Component)

  public:
    using Word_is = ::Word_is;

    // The scene data, given as the label is made (it translates as soon as it is enabled).
    explicit Language_Changer(Word_is word = Word_is::RateUs, std::vector<std::string> own = {})
        : extra_text(std::move(own)), word_text_is(word) {}

    // Operations reached by name (messages, delayed calls, clip events, buttons).
    struct Op {
        KE_NAME(check_ur_lang);
    };
    static void bindOperations(engine::Operations<Language_Changer>& ops);

    bool is_own_text = false;
    std::vector<std::string> extra_text;  // the label's own texts by language number
    Word_is word_text_is = Word_is::RateUs;
    static int language_number;  // the number the last label read
    std::vector<std::string_view> typesStrings;
    engine::Ref<engine::Label> my_text;
    int selected_text_count_is = 0;

    void onEnable() override { check_ur_lang(); }

    void check_ur_lang();
    // Every own text is there and none is empty.
    bool CheckForFills() const;
    void translated_text_is(const std::string& text);

  private:
    // The own text of the current language, or null when the label has none for it.
    const std::string* ownText() const;
};
