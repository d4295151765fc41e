#include "components/word_reader.h"

#include "components/decimal_text.h"
#include "components/errors.h"
#include "components/exact_decimal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>

namespace quavis {

namespace {

// Project and plot-data files are kilobytes to a few megabytes; anything beyond this is not one of them.
constexpr off_t kMaxFileBytes = off_t{256} * 1024 * 1024;

bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }
bool IsSeparator(char c) { return c == ' ' || c == '\t'; }

// A file that cannot be read is reported in the program's own words, whatever the system calls it.
std::string FileAccessMessage(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return "File not found";
    case EACCES:
    case EPERM:
    case EISDIR:
        return "File access denied";
    default:
        return "I/O error " + std::to_string(error);
    }
}

std::string ReadWholeFile(const std::filesystem::path& fileName)
{
    // Non-blocking open and a regular-file check: a FIFO or a device such as /dev/zero would otherwise
    // block or never end.
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) throw EInOutError(FileAccessMessage(errno));
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        // A folder, a pipe or a device is no file to read.
        throw EInOutError(FileAccessMessage(EACCES));
    }
    if (info.st_size > kMaxFileBytes) {
        ::close(fd);
        throw EInOutError(FileAccessMessage(EFBIG));
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            throw EInOutError(FileAccessMessage(error));
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
        if (bytes.size() > static_cast<std::size_t>(kMaxFileBytes)) {
            ::close(fd);
            throw EInOutError(FileAccessMessage(EFBIG));
        }
    }
    ::close(fd);
    return bytes;
}

std::string LineItemMessage(int lineNo, int itemNo, const char* expected)
{
    return "Error on Line " + std::to_string(lineNo) + " Item " + std::to_string(itemNo) + "\r" + expected;
}

const char* const kIncomplete = "This file either invalid or incomplete.";
const char* const kWordExpected = "A word was expected but not found.";
const char* const kFloatExpected = "A floating point number was expected but not found.";
const char* const kIntegerExpected = "An integer was expected but not found.";

} // namespace

TWordReader::TWordReader(const std::filesystem::path& fileName) : m_own(ReadWholeFile(fileName))
{
    SplitIntoLines();
}

TWordReader TWordReader::FromText(std::string_view bytes)
{
    TWordReader reader;
    reader.m_own.assign(bytes);
    reader.SplitIntoLines();
    return reader;
}

TWordReader TWordReader::OverText(std::string_view bytes)
{
    // An empty view without data would read as "no borrowed text".
    if (!bytes.data()) return FromText(bytes);
    TWordReader reader;
    reader.m_borrowed = bytes;
    reader.SplitIntoLines();
    return reader;
}

void TWordReader::SplitIntoLines()
{
    // A line is read, then another while bytes remain: an empty file is one empty line, and a final
    // line break adds no line.
    const std::string_view bytes = Text();
    // Result files' lines are some 150 bytes; room for lines of half that spares most regrowth.
    m_lines.reserve(bytes.size() / 80 + 1);
    std::size_t pos = 0;
    do {
        const void* found = std::memchr(bytes.data() + pos, '\n', bytes.size() - pos);
        std::size_t lineEnd = found ? static_cast<std::size_t>(static_cast<const char*>(found) - bytes.data())
                                    : bytes.size();
        const std::size_t next = found ? lineEnd + 1 : bytes.size();
        if (lineEnd > pos && bytes[lineEnd - 1] == '\r') --lineEnd;
        TLine line;
        line.begin = pos;
        line.length = lineEnd - pos;
        // Trimmed of blanks and control characters at both ends.
        line.wordsBegin = pos;
        line.wordsEnd = lineEnd;
        while (line.wordsBegin < line.wordsEnd && IsBlankOrControl(bytes[line.wordsBegin])) ++line.wordsBegin;
        while (line.wordsEnd > line.wordsBegin && IsBlankOrControl(bytes[line.wordsEnd - 1])) --line.wordsEnd;
        m_lines.push_back(line);
        pos = next;
    } while (pos < bytes.size());
    EnterLine(0);
}

void TWordReader::EnterLine(int line)
{
    m_line = line;
    m_word = 0;
    m_pos = line < LineCount() ? m_lines[static_cast<std::size_t>(line)].wordsBegin : Text().size();
}

std::size_t TWordReader::WordEnd(const TLine& line, std::size_t from) const
{
    // A word ends at a space or a tab only; other control characters inside it stay part of it.
    const char* text = Text().data();
    while (from < line.wordsEnd && !IsSeparator(text[from])) ++from;
    return from;
}

std::size_t TWordReader::NextWordStart(const TLine& line, std::size_t wordEnd) const
{
    // The blanks and control characters after a word are passed over.
    const char* text = Text().data();
    while (wordEnd < line.wordsEnd && IsBlankOrControl(text[wordEnd])) ++wordEnd;
    return wordEnd;
}

int TWordReader::CountWords(const TLine& line, std::size_t from) const
{
    // One pass over the bytes, as WordEnd and NextWordStart divide them: a word ends at a space or a tab, the
    // next begins at the first character above blank. Readers count whole files this way.
    const char* text = Text().data();
    int count = 0;
    bool inWord = false;
    for (std::size_t at = from; at < line.wordsEnd; ++at) {
        const char c = text[at];
        if (inWord)
            inWord = !IsSeparator(c);
        else if (!IsBlankOrControl(c)) {
            inWord = true;
            ++count;
        }
    }
    return count;
}

std::vector<std::string> TWordReader::Words(int line) const
{
    const TLine& l = m_lines.at(static_cast<std::size_t>(line));
    std::vector<std::string> words;
    for (std::size_t at = l.wordsBegin; at < l.wordsEnd;) {
        const std::size_t end = WordEnd(l, at);
        words.emplace_back(Text().substr(at, end - at));
        at = NextWordStart(l, end);
    }
    return words;
}

std::string TWordReader::RawText(int line) const
{
    const TLine& l = m_lines.at(static_cast<std::size_t>(line));
    return std::string(Text().substr(l.begin, l.length));
}

long long TWordReader::RemainingWords() const
{
    if (AtEnd()) return 0;
    if (m_wordsAfter.size() != m_lines.size()) {
        m_wordsAfter.assign(m_lines.size(), 0);
        long long after = 0;
        for (std::size_t i = m_lines.size(); i-- > 0;) {
            m_wordsAfter[i] = after;
            after += CountWords(m_lines[i], m_lines[i].wordsBegin);
        }
    }
    const std::size_t line = static_cast<std::size_t>(m_line);
    return CountWords(m_lines[line], m_pos) + m_wordsAfter[line];
}

const TWordReader::TLine& TWordReader::AdvanceToWord(const char* expected, int& lineNo, int& itemNo)
{
    // A line whose words are used up is left for the next one (at most one line a call).
    if (m_line < LineCount() && m_pos >= m_lines[static_cast<std::size_t>(m_line)].wordsEnd) EnterLine(m_line + 1);
    if (m_line >= LineCount()) throw EInOutError(kIncomplete);
    const TLine& line = m_lines[static_cast<std::size_t>(m_line)];
    lineNo = m_line + 1;
    if (m_pos >= line.wordsEnd) {
        // A blank line where a word is due: say which line, and leave it behind for the next read.
        throw EInOutError(LineItemMessage(lineNo, 1, expected));
    }
    itemNo = m_word + 1;
    return line;
}

std::string_view TWordReader::TakeWord(const char* expected, int& lineNo, int& itemNo)
{
    const TLine& line = AdvanceToWord(expected, lineNo, itemNo);
    const std::size_t begin = m_pos;
    const std::size_t end = WordEnd(line, begin);
    m_pos = NextWordStart(line, end);
    ++m_word;
    return {Text().data() + begin, end - begin};
}

DecimalTextResult TWordReader::TakeNumber(const char* expected, int& lineNo, int& itemNo, long double& value)
{
    const TLine& line = AdvanceToWord(expected, lineNo, itemNo);
    // The usual number is read in the same pass that finds the end of its word.
    const char* text = Text().data();
    const char* wordsEnd = text + line.wordsEnd;
    const char* stop = ScanExactDecimal(text + m_pos, wordsEnd, value);
    if (stop && (stop == wordsEnd || IsSeparator(*stop))) {
        m_pos = NextWordStart(line, static_cast<std::size_t>(stop - text));
        ++m_word;
        return DecimalTextResult::Ok;
    }
    return ParseDecimalText(TakeWord(expected, lineNo, itemNo), value);
}

std::string TWordReader::NextWord()
{
    int lineNo = 0, itemNo = 0;
    return std::string(TakeWord(kWordExpected, lineNo, itemNo));
}

long double TWordReader::ReadFloatInFull()
{
    int lineNo = 0, itemNo = 0;
    long double value = 0;
    if (TakeNumber(kFloatExpected, lineNo, itemNo, value) != DecimalTextResult::Ok)
        throw EInOutError(LineItemMessage(lineNo, itemNo, kFloatExpected));
    return value;
}

std::int32_t TWordReader::ReadInteger()
{
    int lineNo = 0, itemNo = 0;
    long double value = 0;
    if (TakeNumber(kIntegerExpected, lineNo, itemNo, value) != DecimalTextResult::Ok || value != std::trunc(value) ||
        value < -2147483648.0L || value > 2147483647.0L)
        throw EInOutError(LineItemMessage(lineNo, itemNo, kIntegerExpected));
    return static_cast<std::int32_t>(value);
}

std::string TWordReader::ReadLine()
{
    if (AtEnd()) throw EListError::OutOfBounds(m_line);
    std::string text = RawText(m_line);
    EnterLine(m_line + 1);
    return text;
}

int TWordReader::WordCount() const
{
    if (AtEnd()) throw EListError::OutOfBounds(m_line);
    return CountWords(m_lines[static_cast<std::size_t>(m_line)], m_lines[static_cast<std::size_t>(m_line)].wordsBegin);
}

} // namespace quavis
