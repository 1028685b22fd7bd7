/*
 * Turns a file's bytes into a program and an edited text back into bytes. Reading checks the size
 * and NUL bytes, drops the byte-order mark, settles the encoding and unifies line ends, recording
 * each choice in a TextFormat that writing later follows. Tabs survive that stage and are expanded
 * just before parsing, so the parser's columns match the listing. A failure at a stage travels as
 * the FileRefusal alternative of the result, and the next stage hands it on unchanged.
 */
#include "language/ProgramFile.h"

#include <algorithm>
#include <array>

#include "language/Lexer.h"
#include "language/Parser.h"
#include "values/Unicode.h"

namespace swapdemo {

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// Windows-1251's upper half; 0x98 has no character, and U+FFFD stands for it both ways.
constexpr std::array<char16_t, 128> windows1251{
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039,
    0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408,
    0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB,
    0x0458, 0x0405, 0x0455, 0x0457, 0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423,
    0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B,
    0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F};

// Three bytes are the longest form needed, since a char16_t from the table above is a whole
// character and no surrogate. U+0416 becomes D0 96, and U+2116 becomes E2 84 96.
void appendUtf8(std::string& text, char16_t c) {
    if (c < 0x80) {
        text += char(c);
    } else if (c < 0x800) {
        text += char(0xC0 | (c >> 6));
        text += char(0x80 | (c & 0x3F));
    } else {
        text += char(0xE0 | (c >> 12));
        text += char(0x80 | ((c >> 6) & 0x3F));
        text += char(0x80 | (c & 0x3F));
    }
}

// Whether the bytes are well-formed UTF-8: no stray or missing continuation bytes, no overlong
// forms, no surrogates, nothing beyond U+10FFFF.
bool isUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        // Without the cast a signed char would make bytes from 0x80 up negative, and the range
        // tests below would fail.
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 0;
        std::uint32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
        } else {
            // Left over are 80 to BF, which can only continue a character, C0 and C1, which could
            // only start overlong forms, and F5 to FF, which would pass U+10FFFF.
            return false;
        }
        // A sequence cut off by the end of the bytes is refused before its missing bytes could be
        // read.
        if (i + length > bytes.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = code << 6 | (next & 0x3F);
        }
        // Indexed by length, the least code that needs that many bytes. The lead byte alone does
        // not settle it: E0 80 80 decodes to 0, below 0x800, ED A0 80 to the surrogate D800, and
        // F4 90 80 80 to 0x110000.
        const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

std::string fromWindows1251(std::string_view bytes) {
    std::string text;
    // Two bytes per character is an estimate, not a limit; a character such as U+2116 takes three,
    // and the string grows if need be.
    text.reserve(bytes.size() * 2);
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x80)
            text += byte;
        else
            appendUtf8(text, windows1251[code - 0x80]);
    }
    return text;
}

// The line end a text uses first; "\n" for a text of one line.
std::string firstLineEnd(std::string_view text) {
    const std::size_t end = text.find_first_of("\r\n");
    if (end == std::string_view::npos || text[end] == '\n') return "\n";
    // A "\r" at the very end of the text, or before anything but "\n", is a line end by itself.
    return end + 1 < text.size() && text[end + 1] == '\n' ? "\r\n" : "\r";
}

// Every line end as "\n".
std::string oneLineEnd(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            result += text[i];
            continue;
        }
        // Skipping the "\n" of a pair makes "\r\n" one line end, while "\r\r" still gives two.
        if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        result += '\n';
    }
    return result;
}

// Lines count from 1, and a line past the end gives an empty string.
std::string lineOf(const std::string& text, std::int32_t line) {
    std::size_t from = 0;
    for (std::int32_t n = 1; n < line; ++n) {
        from = text.find('\n', from);
        if (from == std::string::npos) return {};
        ++from;
    }
    // On the last line find returns npos; the length is then huge and substr cuts it at the end of
    // the text.
    return text.substr(from, text.find('\n', from) - from);
}

}  // namespace

std::string titleOfTask(const std::string& task) {
    // The label's length is skipped in bytes without a check that the label is there, so the task
    // must begin with it. A task with nothing but blanks after it comes back whole.
    const std::size_t start = task.find_first_not_of(' ', std::string_view("Задание:").size());
    if (start == std::string::npos) return task;
    std::string title = task.substr(start);
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(title[i]); };
    if (byte(0) >= 'a' && byte(0) <= 'z') {
        title[0] = char(byte(0) - 'a' + 'A');
    } else if (title.size() > 1 && byte(0) == 0xD0 && byte(1) >= 0xB0 && byte(1) <= 0xBF) {
        // Lower and upper case share the lead byte D0 here: D0 BD becomes D0 9D.
        title[1] = char(byte(1) - 0x20);  // а…п
    } else if (title.size() > 1 && byte(0) == 0xD1 && byte(1) >= 0x80 && byte(1) <= 0x8F) {
        // These letters have their capitals under the other lead byte, so both bytes change: D1 81
        // becomes D0 A1.
        title[0] = char(0xD0);  // р…я
        title[1] = char(byte(1) + 0x20);
    } else if (title.size() > 1 && byte(0) == 0xD1 && byte(1) == 0x91) {
        title[0] = char(0xD0);  // ё
        title[1] = char(0x81);
    }
    return title;
}

std::variant<FileText, FileRefusal> readProgramText(std::string_view bytes) {
    // The limit covers the raw bytes, a byte-order mark included, and a file of exactly 65536
    // bytes still passes.
    if (bytes.size() > largestProgramFile)
        return FileRefusal{0, 0, "файл больше 64 КиБ: это не программа для показа", {}};
    // This has to be asked before choosing an encoding, because the Windows-1251 fallback accepts
    // any byte. It also stops UTF-16 text that contains Latin letters.
    if (bytes.find('\0') != std::string_view::npos)
        return FileRefusal{0, 0, "в файле есть нулевые байты: это не текст", {}};
    FileText read;
    read.format.byteOrderMark = bytes.starts_with(byteOrderMark);
    const std::string_view body =
        bytes.substr(read.format.byteOrderMark ? byteOrderMark.size() : 0);
    // UTF-8 must be tried first, as every byte sequence can be read as Windows-1251. An empty or
    // pure ASCII body counts as UTF-8, so Cyrillic added to it later is saved as UTF-8.
    read.format.encoding =
        isUtf8(body) ? TextFormat::Encoding::Utf8 : TextFormat::Encoding::Windows1251;
    read.format.lineEnd = firstLineEnd(body);
    read.text =
        oneLineEnd(read.format.encoding == TextFormat::Encoding::Utf8 ? std::string(body)
                                                                      : fromWindows1251(body));
    return read;
}

std::variant<std::string, FileRefusal> writeProgramText(std::string_view text,
                                                        const TextFormat& format) {
    std::string bytes(format.byteOrderMark ? byteOrderMark : std::string_view());
    bytes.reserve(text.size() + text.size() / 16);
    std::int32_t line = 1;
    std::int32_t column = 1;
    for (const char32_t c : decoded(text)) {
        if (c == U'\n') {
            bytes += format.lineEnd;
            ++line;
            column = 1;
            continue;
        }
        // Characters below 0x80 are the same single byte in both encodings and need no lookup.
        if (format.encoding == TextFormat::Encoding::Utf8 || c < 0x80) {
            bytes += encoded(std::u32string_view(&c, 1));
        } else {
            // The position in the table is the byte less 0x80: U+0416 stands at 70 and gives C6.
            // U+FFFD is found at 24, so a byte 98 read from a file is written back as 98.
            const auto* place = std::find(windows1251.begin(), windows1251.end(), c);
            if (place == windows1251.end())
                return FileRefusal{line,
                                   column,
                                   "символа " + pascal::quote(encoded(std::u32string_view(&c, 1))) +
                                       " нет в кодировке Windows-1251, в которой записан файл",
                                   {}};
            bytes += char(0x80 + (place - windows1251.begin()));
        }
        // Columns count characters, with a tab as one, because this text has not been through
        // expandTabs; refusals from programFromText count expanded columns instead.
        ++column;
    }
    return bytes;
}

std::string expandTabs(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    std::size_t column = 0;
    for (const char c : text) {
        if (c == '\n') {
            column = 0;
        } else if (c == '\t') {
            // The column counts from 0, so a tab after 3 characters gives 5 blanks, and one
            // already at a multiple of 8 gives a full 8.
            const std::size_t blanks = 8 - column % 8;
            result.append(blanks, ' ');
            column += blanks;
            continue;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            // Only a character's first byte moves the column; counting UTF-8 continuation bytes
            // would misplace tabs after Cyrillic text.
            ++column;
        }
        result += c;
    }
    return result;
}

std::variant<std::string, FileRefusal> decodeProgramFile(std::string_view bytes) {
    std::variant<FileText, FileRefusal> read = readProgramText(bytes);
    if (auto* refusal = std::get_if<FileRefusal>(&read)) return std::move(*refusal);
    return expandTabs(std::get<FileText>(read).text);
}

std::variant<Program, FileRefusal> programFromText(std::string_view typed,
                                                   const std::string& fileName) {
    // Parsing the expanded text, and quoting the faulty line from that same text, keeps the
    // refusal's column in step with its lineText.
    const std::string text = expandTabs(typed);
    pascal::ParseResult parsed = pascal::parse(text);
    if (const auto* error = std::get_if<pascal::ParseError>(&parsed))
        return FileRefusal{error->line, error->column, error->message, lineOf(text, error->line)};
    Program program = std::move(std::get<Program>(parsed));
    program.description = fileName;
    // A program without a task line is titled by its file name, so the title has something to show
    // in either case.
    program.title = program.task.empty() ? fileName : titleOfTask(program.task);
    return program;
}

std::variant<Program, FileRefusal> programFromFile(std::string_view bytes,
                                                   const std::string& fileName) {
    std::variant<FileText, FileRefusal> read = readProgramText(bytes);
    if (auto* refusal = std::get_if<FileRefusal>(&read)) return std::move(*refusal);
    // The text is passed on with its tabs, since programFromText expands them itself.
    return programFromText(std::get<FileText>(read).text, fileName);
}

std::string compilerMessage(const std::string& file, const FileRefusal& refusal) {
    if (refusal.line == 0) return file + ": " + refusal.message;
    return file + ":" + std::to_string(refusal.line) + ":" + std::to_string(refusal.column) + ": " +
           refusal.message;
}

}  // namespace swapdemo
