/*
 * Converts texts between UTF-8 and UTF-16 one code point at a time. Towards C++, the units are
 * copied out of the Java string, surrogate pairs are joined and each code point is appended as
 * bytes; towards Java, code points are taken off the front and the large ones split into pairs.
 * Both directions share the table of lowest code points: it picks the length when writing and
 * exposes overlong forms when reading.
 */
#include "engine/jni/jni_text.h"

#include <array>
#include <bit>
#include <string_view>
#include <vector>

namespace engine::jni {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogatesEnd = 0xE000;
constexpr char32_t kSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;
/// The lowest code point that needs that many continuation bytes.
constexpr std::array<char32_t, 4> kLowestWithTail{0, 0x80, 0x800, kSupplementary};

bool isSurrogate(char32_t code) {
    return code >= kHighSurrogates && code < kSurrogatesEnd;
}

// The text must not be empty. At least one byte is taken, which is what ends the caller's loop; a
// byte that fails to continue the sequence stays for the next call.
char32_t takeCodePoint(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    const auto length = static_cast<unsigned>(std::countl_one(lead));
    if (length == 0) return lead;
    // A single leading 1 is a continuation byte without a lead.
    if (length == 1 || length > 4) return kReplacement;

    // E2 82 AC has length 3, so the lead keeps its low four bits, 2; the tail makes that 0x82 and
    // then 0x20AC.
    char32_t code = lead & (0x7Fu >> length);
    for (unsigned index = 1; index < length; ++index) {
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (utf8.front() & 0x3F);
        utf8.remove_prefix(1);
    }
    // C0 80 would decode to 0, which is below 0x80 and so counts as overlong.
    return code < kLowestWithTail[length - 1] || code > kLastCodePoint || isSurrogate(code) ? kReplacement : code;
}

void appendUtf8(std::string& utf8, char32_t code) {
    unsigned tail = 3;
    while (code < kLowestWithTail[tail]) --tail;
    // With two bytes to follow, 0xFF80 >> 2 ends in 0xE0, the mark of a three-byte lead; the cast
    // drops the higher bits.
    utf8 += static_cast<char>(tail == 0 ? code : (0xFF80u >> tail) | code >> (6 * tail));
    while (tail-- > 0) utf8 += static_cast<char>(0x80 | (code >> (6 * tail) & 0x3F));
}

}  // namespace

std::string toUtf8(JNIEnv* env, jstring text) {
    if (!text) return {};
    const jsize length = env->GetStringLength(text);
    // With a terminator, so that looking one unit ahead is always safe.
    std::vector<jchar> units(static_cast<std::size_t>(length) + 1);
    env->GetStringRegion(text, 0, length, units.data());

    std::string utf8;
    for (std::size_t index = 0; index + 1 < units.size(); ++index) {
        char32_t code = units[index];
        const char32_t next = units[index + 1];
        if (isSurrogate(code) && code < kLowSurrogates && isSurrogate(next) && next >= kLowSurrogates) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            code = kSupplementary + ((code - kHighSurrogates) << 10) + (next - kLowSurrogates);
            ++index;
        }
        appendUtf8(utf8, isSurrogate(code) ? kReplacement : code);
    }
    return utf8;
}

jstring toJavaString(JNIEnv* env, const std::string& utf8) {
    std::u16string units;
    for (std::string_view rest = utf8; !rest.empty();) {
        const char32_t code = takeCodePoint(rest);
        if (code >= kSupplementary) {
            units += static_cast<char16_t>(kHighSurrogates + ((code - kSupplementary) >> 10));
            // 0x10000 has its low ten bits clear, so it need not be subtracted here.
            units += static_cast<char16_t>(kLowSurrogates + (code & 0x3FF));
        } else {
            units += static_cast<char16_t>(code);
        }
    }
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

}  // namespace engine::jni
