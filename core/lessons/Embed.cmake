# Writes a C++ source that holds the lessons' index and files as bytes, so that the program
# carries its lessons without reading anything at run time.
#   cmake -DFOLDER=<data/lessons> -DOUTPUT=<file.cpp> -P Embed.cmake

function(bytes_of path out)
    file(READ "${path}" hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
    set(${out} "${bytes}" PARENT_SCOPE)
endfunction()

file(GLOB files RELATIVE "${FOLDER}" "${FOLDER}/*.pas")
list(SORT files)
set(arrays "")
set(entries "")
set(n 0)
foreach(name IN LISTS files)
    bytes_of("${FOLDER}/${name}" bytes)
    string(APPEND arrays "constexpr char file${n}[] = {${bytes}'\\0'};\n")
    string(APPEND entries "    {\"${name}\", {file${n}, sizeof file${n} - 1}},\n")
    math(EXPR n "${n} + 1")
endforeach()
bytes_of("${FOLDER}/lessons.txt" index)

file(WRITE "${OUTPUT}.new"
"// Made at build time from data/lessons by core/lessons/Embed.cmake.\n"
"#include \"lessons/LessonFiles.h\"\n\n"
"namespace swapdemo {\n\nnamespace {\n\n"
"constexpr char index[] = {${index}'\\0'};\n"
"${arrays}\n"
"constexpr LessonFile files[] = {\n${entries}};\n\n"
"}  // namespace\n\n"
"std::string_view lessonIndex() { return {index, sizeof index - 1}; }\n\n"
"std::span<const LessonFile> lessonFiles() { return files; }\n\n"
"}  // namespace swapdemo\n")
# Left as it was when nothing changed, so that nothing is rebuilt for it.
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
