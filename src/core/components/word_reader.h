#pragma once

#include "components/decimal_text.h"
#include "components/exact_decimal.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quavis {

// Reads a whole text file at once and hands it out word by word, as numbers or as whole lines.
// Lines end at a line feed, optionally preceded by a carriage return; every other byte (a lone carriage
// return, a NUL, an end-of-file character) is part of its line. Words are separated by spaces and tabs;
// other control characters are trimmed from both ends of a line and between words, but stay inside a word.
//
// Read errors are EInOutError (components/errors.h) with the user's message:
//   "This file either invalid or incomplete."   no word is left
//   "Error on Line L Item I\rA floating point number was expected but not found."   (ReadFloat)
//   "Error on Line L Item I\rAn integer was expected but not found."                (ReadInteger)
//   "Error on Line L Item 1\rA word was expected but not found."                    (NextWord)
// with L and I 1-based. A line without words where a word is due is reported with these messages too
// (Item 1, the message of the read in progress) and is passed by, so the next read goes on after it.
// WordCount and ReadLine at the end throw EListError (callers test AtEnd first).
class TWordReader {
public:
    // Reads the file whole; the file is closed again before the constructor returns.
    // Throws EInOutError with the operating system's message when the file cannot be opened or read.
    explicit TWordReader(const std::filesystem::path& fileName);

    // The same reader over bytes already in memory, as if they were the file's content.
    static TWordReader FromText(std::string_view bytes);
    // The same without a copy: the bytes must outlive the reader.
    static TWordReader OverText(std::string_view bytes);

    // The next word, moving on to the next line when the current one is used up (at most one line a call).
    std::string NextWord();
    // The next word as a decimal number: optional sign, digits with an optional "." fraction, optional
    // exponent (E or e, optional sign, digits). Always "." whatever the process locale.
    long double ReadFloat()
    {
        // The usual case, inline: a plain number on the current line or at the start of the next one (a
        // blank line is left to the full read, which reports it), read in the pass that finds its end.
        std::size_t lineIndex = static_cast<std::size_t>(m_line);
        if (lineIndex < m_lines.size()) {
            std::size_t pos = m_pos;
            if (pos >= m_lines[lineIndex].wordsEnd && lineIndex + 1 < m_lines.size()) pos = m_lines[++lineIndex].wordsBegin;
            const TLine& line = m_lines[lineIndex];
            const char* text = Text().data();
            const char* wordsEnd = text + line.wordsEnd;
            long double value = 0;
            const char* stop = pos < line.wordsEnd ? ScanExactDecimal(text + pos, wordsEnd, value) : nullptr;
            if (stop && (stop == wordsEnd || *stop == ' ' || *stop == '\t')) {
                while (stop < wordsEnd && static_cast<unsigned char>(*stop) <= ' ') ++stop;
                m_word = lineIndex == static_cast<std::size_t>(m_line) ? m_word + 1 : 1;
                m_line = static_cast<int>(lineIndex);
                m_pos = static_cast<std::size_t>(stop - text);
                return value;
            }
        }
        return ReadFloatInFull();
    }
    // The next word as a decimal number that is integral and within the 32-bit range.
    std::int32_t ReadInteger();
    // The raw text of the current line, however much of it was read; moves to the next line's first word.
    std::string ReadLine();

    bool AtEnd() const { return m_line >= LineCount(); }
    // Number of words on the current line.
    int WordCount() const;

    int LineCount() const { return static_cast<int>(m_lines.size()); }
    // 0-based position of the next read.
    int CurrentLine() const { return m_line; }
    int CurrentWord() const { return m_word; }
    // The words of a line and its raw text exactly as read (before trimming, without the line break).
    std::vector<std::string> Words(int line) const;
    std::string RawText(int line) const;
    // Words not yet handed out, over the rest of the file.
    long long RemainingWords() const;
    // Whether the bytes not yet read could hold `count` more words (each but the last needs a separator
    // after it): a bound that costs nothing, for counts that only need to be backed by the file's size.
    bool MayHoldWords(long long count) const
    {
        return count <= 0 || static_cast<long long>(Text().size() - std::min(m_pos, Text().size())) >= 2 * count - 1;
    }

private:
    // The file is held once; a line is a place in it, and words are found as they are read, so that no
    // word is ever copied or stored.
    struct TLine {
        std::size_t begin = 0;        // raw text
        std::size_t length = 0;
        std::size_t wordsBegin = 0;   // trimmed of blanks and control characters at both ends
        std::size_t wordsEnd = 0;
    };

    TWordReader() = default;
    long double ReadFloatInFull();
    void SplitIntoLines();
    void EnterLine(int line);
    // The end of the word that starts at `from`, and the start of the next word after `wordEnd` (or the
    // line's trimmed end), within the line.
    std::size_t WordEnd(const TLine& line, std::size_t from) const;
    std::size_t NextWordStart(const TLine& line, std::size_t wordEnd) const;
    int CountWords(const TLine& line, std::size_t from) const;
    // The line of the next word, with the word's 1-based line and item numbers; `expected` names what was
    // due, for the messages.
    const TLine& AdvanceToWord(const char* expected, int& lineNo, int& itemNo);
    // The next word, or the next word read as a number.
    std::string_view TakeWord(const char* expected, int& lineNo, int& itemNo);
    DecimalTextResult TakeNumber(const char* expected, int& lineNo, int& itemNo, long double& value);

    // The text read: the reader's own copy, or bytes of the caller's (OverText).
    std::string_view Text() const { return m_borrowed.data() ? m_borrowed : std::string_view(m_own); }

    std::string m_own;
    std::string_view m_borrowed;
    std::vector<TLine> m_lines;
    int m_line = 0;
    int m_word = 0;
    std::size_t m_pos = 0; // start of the next word of the current line, or its trimmed end
    // Words of the lines after each line, counted once when first asked for: readers check every count
    // against them, and a file must never cost more than one pass for that.
    mutable std::vector<long long> m_wordsAfter;
};

} // namespace quavis
