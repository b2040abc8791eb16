/*
 * Points the process-wide DataRoot at a fresh temporary folder before each test and resets it
 * afterwards, so a derived fixture that overrides SetUp or TearDown must call these too.
 */
#pragma once
// A data root of its own for each test, removed afterwards.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "engine/resources/DataRoot.h"

namespace engine::test {

class TempDataRoot : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device seed;
        root = std::filesystem::temp_directory_path() /
               ("kestrava-data-" + std::to_string(seed()) + "-" + std::to_string(seed()));
        std::filesystem::create_directories(root);
        DataRoot::set(root);
    }
    void TearDown() override {
        DataRoot::reset();
        // Taking an error code keeps a failed delete from throwing out of the teardown.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    void write(const std::string& name, const std::string& bytes) {
        const std::filesystem::path file = root / name;
        std::filesystem::create_directories(file.parent_path());
        // Binary mode keeps line ends exactly as given.
        std::ofstream(file, std::ios::binary) << bytes;
    }

    std::filesystem::path root;
};

}  // namespace engine::test
