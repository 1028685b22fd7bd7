#pragma once

#include <span>
#include <string_view>

namespace swapdemo {

// A file of data/lessons, as the build embedded it.
struct LessonFile {
    std::string_view name;
    std::string_view text;
};

// The lessons' index, data/lessons/lessons.txt.
std::string_view lessonIndex();
// The lessons' files, by name.
std::span<const LessonFile> lessonFiles();

}  // namespace swapdemo
