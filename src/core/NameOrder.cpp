/*
 * Folds names so that marks, ligatures and letter case count for nothing, and orders them by the
 * folded form. Decode reads UTF-8 one code point at a time. Folded then lowers ASCII, puts a table
 * entry in place of a listed letter, drops combining marks, and copies any other point or invalid
 * byte as it stands. NameKey also drops what NameMark accepts, where FoldedName keeps it.
 * CompareNames compares the folded forms and, when they are equal, breaks the tie on the original
 * bytes, so two different spellings never compare as the same name.
 */
#include "NameOrder.h"

#include <algorithm>

namespace tarvik {

namespace {

// One entry of the folding table. folded is UTF-8 text that may hold several letters ("ae", "ss"),
// letters outside ASCII (Greek, Cyrillic), or nothing at all, which drops the letter.
struct Folding {
    char32_t letter;
    const char* folded;
};

// Each letter of the Latin-1, Latin Extended-A and -B, Greek, Cyrillic and
// Latin Extended Additional blocks that folds to something else, in code
// point order: Unicode's compatibility decomposition with the combining marks
// dropped, in lower case; the letters that have no decomposition by their
// base letters as they are commonly written without marks ("Ø" o, "Ł" l, "Þ"
// th). Written once from the Unicode character database (Python's
// unicodedata); a test holds it to Qt's decomposition of each letter.
constexpr Folding Foldings[] = {
    {0x00C0, "a"}, {0x00C1, "a"}, {0x00C2, "a"}, {0x00C3, "a"}, {0x00C4, "a"}, {0x00C5, "a"}, {0x00C6, "ae"}, {0x00C7, "c"},
    {0x00C8, "e"}, {0x00C9, "e"}, {0x00CA, "e"}, {0x00CB, "e"}, {0x00CC, "i"}, {0x00CD, "i"}, {0x00CE, "i"}, {0x00CF, "i"},
    {0x00D0, "d"}, {0x00D1, "n"}, {0x00D2, "o"}, {0x00D3, "o"}, {0x00D4, "o"}, {0x00D5, "o"}, {0x00D6, "o"}, {0x00D8, "o"},
    {0x00D9, "u"}, {0x00DA, "u"}, {0x00DB, "u"}, {0x00DC, "u"}, {0x00DD, "y"}, {0x00DE, "th"}, {0x00DF, "ss"}, {0x00E0, "a"},
    {0x00E1, "a"}, {0x00E2, "a"}, {0x00E3, "a"}, {0x00E4, "a"}, {0x00E5, "a"}, {0x00E6, "ae"}, {0x00E7, "c"}, {0x00E8, "e"},
    {0x00E9, "e"}, {0x00EA, "e"}, {0x00EB, "e"}, {0x00EC, "i"}, {0x00ED, "i"}, {0x00EE, "i"}, {0x00EF, "i"}, {0x00F0, "d"},
    {0x00F1, "n"}, {0x00F2, "o"}, {0x00F3, "o"}, {0x00F4, "o"}, {0x00F5, "o"}, {0x00F6, "o"}, {0x00F8, "o"}, {0x00F9, "u"},
    {0x00FA, "u"}, {0x00FB, "u"}, {0x00FC, "u"}, {0x00FD, "y"}, {0x00FE, "th"}, {0x00FF, "y"}, {0x0100, "a"}, {0x0101, "a"},
    {0x0102, "a"}, {0x0103, "a"}, {0x0104, "a"}, {0x0105, "a"}, {0x0106, "c"}, {0x0107, "c"}, {0x0108, "c"}, {0x0109, "c"},
    {0x010A, "c"}, {0x010B, "c"}, {0x010C, "c"}, {0x010D, "c"}, {0x010E, "d"}, {0x010F, "d"}, {0x0110, "d"}, {0x0111, "d"},
    {0x0112, "e"}, {0x0113, "e"}, {0x0114, "e"}, {0x0115, "e"}, {0x0116, "e"}, {0x0117, "e"}, {0x0118, "e"}, {0x0119, "e"},
    {0x011A, "e"}, {0x011B, "e"}, {0x011C, "g"}, {0x011D, "g"}, {0x011E, "g"}, {0x011F, "g"}, {0x0120, "g"}, {0x0121, "g"},
    {0x0122, "g"}, {0x0123, "g"}, {0x0124, "h"}, {0x0125, "h"}, {0x0126, "h"}, {0x0127, "h"}, {0x0128, "i"}, {0x0129, "i"},
    {0x012A, "i"}, {0x012B, "i"}, {0x012C, "i"}, {0x012D, "i"}, {0x012E, "i"}, {0x012F, "i"}, {0x0130, "i"}, {0x0131, "i"},
    {0x0132, "ij"}, {0x0133, "ij"}, {0x0134, "j"}, {0x0135, "j"}, {0x0136, "k"}, {0x0137, "k"}, {0x0138, "k"}, {0x0139, "l"},
    {0x013A, "l"}, {0x013B, "l"}, {0x013C, "l"}, {0x013D, "l"}, {0x013E, "l"}, {0x013F, "l"}, {0x0140, "l"}, {0x0141, "l"},
    {0x0142, "l"}, {0x0143, "n"}, {0x0144, "n"}, {0x0145, "n"}, {0x0146, "n"}, {0x0147, "n"}, {0x0148, "n"}, {0x0149, "ʼn"},
    {0x014A, "n"}, {0x014B, "n"}, {0x014C, "o"}, {0x014D, "o"}, {0x014E, "o"}, {0x014F, "o"}, {0x0150, "o"}, {0x0151, "o"},
    {0x0152, "oe"}, {0x0153, "oe"}, {0x0154, "r"}, {0x0155, "r"}, {0x0156, "r"}, {0x0157, "r"}, {0x0158, "r"}, {0x0159, "r"},
    {0x015A, "s"}, {0x015B, "s"}, {0x015C, "s"}, {0x015D, "s"}, {0x015E, "s"}, {0x015F, "s"}, {0x0160, "s"}, {0x0161, "s"},
    {0x0162, "t"}, {0x0163, "t"}, {0x0164, "t"}, {0x0165, "t"}, {0x0166, "t"}, {0x0167, "t"}, {0x0168, "u"}, {0x0169, "u"},
    {0x016A, "u"}, {0x016B, "u"}, {0x016C, "u"}, {0x016D, "u"}, {0x016E, "u"}, {0x016F, "u"}, {0x0170, "u"}, {0x0171, "u"},
    {0x0172, "u"}, {0x0173, "u"}, {0x0174, "w"}, {0x0175, "w"}, {0x0176, "y"}, {0x0177, "y"}, {0x0178, "y"}, {0x0179, "z"},
    {0x017A, "z"}, {0x017B, "z"}, {0x017C, "z"}, {0x017D, "z"}, {0x017E, "z"}, {0x017F, "s"}, {0x0180, "b"}, {0x0181, "b"},
    {0x0182, "ƃ"}, {0x0184, "ƅ"}, {0x0186, "ɔ"}, {0x0187, "c"}, {0x0188, "c"}, {0x0189, "d"}, {0x018A, "d"}, {0x018B, "d"},
    {0x018C, "d"}, {0x018E, "ǝ"}, {0x018F, "ə"}, {0x0190, "ɛ"}, {0x0191, "f"}, {0x0192, "f"}, {0x0193, "g"}, {0x0194, "ɣ"},
    {0x0196, "ɩ"}, {0x0197, "i"}, {0x0198, "k"}, {0x0199, "k"}, {0x019A, "l"}, {0x019C, "ɯ"}, {0x019D, "n"}, {0x019E, "n"},
    {0x019F, "o"}, {0x01A0, "o"}, {0x01A1, "o"}, {0x01A2, "ƣ"}, {0x01A4, "p"}, {0x01A5, "p"}, {0x01A6, "ʀ"}, {0x01A7, "ƨ"},
    {0x01A9, "ʃ"}, {0x01AB, "t"}, {0x01AC, "t"}, {0x01AD, "t"}, {0x01AE, "t"}, {0x01AF, "u"}, {0x01B0, "u"}, {0x01B1, "ʊ"},
    {0x01B2, "v"}, {0x01B3, "y"}, {0x01B4, "y"}, {0x01B5, "z"}, {0x01B6, "z"}, {0x01B7, "ʒ"}, {0x01B8, "ƹ"}, {0x01BC, "ƽ"},
    {0x01C4, "dz"}, {0x01C5, "dz"}, {0x01C6, "dz"}, {0x01C7, "lj"}, {0x01C8, "lj"}, {0x01C9, "lj"}, {0x01CA, "nj"}, {0x01CB, "nj"},
    {0x01CC, "nj"}, {0x01CD, "a"}, {0x01CE, "a"}, {0x01CF, "i"}, {0x01D0, "i"}, {0x01D1, "o"}, {0x01D2, "o"}, {0x01D3, "u"},
    {0x01D4, "u"}, {0x01D5, "u"}, {0x01D6, "u"}, {0x01D7, "u"}, {0x01D8, "u"}, {0x01D9, "u"}, {0x01DA, "u"}, {0x01DB, "u"},
    {0x01DC, "u"}, {0x01DE, "a"}, {0x01DF, "a"}, {0x01E0, "a"}, {0x01E1, "a"}, {0x01E2, "ae"}, {0x01E3, "ae"}, {0x01E4, "g"},
    {0x01E5, "g"}, {0x01E6, "g"}, {0x01E7, "g"}, {0x01E8, "k"}, {0x01E9, "k"}, {0x01EA, "o"}, {0x01EB, "o"}, {0x01EC, "o"},
    {0x01ED, "o"}, {0x01EE, "ʒ"}, {0x01EF, "ʒ"}, {0x01F0, "j"}, {0x01F1, "dz"}, {0x01F2, "dz"}, {0x01F3, "dz"}, {0x01F4, "g"},
    {0x01F5, "g"}, {0x01F6, "ƕ"}, {0x01F7, "ƿ"}, {0x01F8, "n"}, {0x01F9, "n"}, {0x01FA, "a"}, {0x01FB, "a"}, {0x01FC, "ae"},
    {0x01FD, "ae"}, {0x01FE, "o"}, {0x01FF, "o"}, {0x0200, "a"}, {0x0201, "a"}, {0x0202, "a"}, {0x0203, "a"}, {0x0204, "e"},
    {0x0205, "e"}, {0x0206, "e"}, {0x0207, "e"}, {0x0208, "i"}, {0x0209, "i"}, {0x020A, "i"}, {0x020B, "i"}, {0x020C, "o"},
    {0x020D, "o"}, {0x020E, "o"}, {0x020F, "o"}, {0x0210, "r"}, {0x0211, "r"}, {0x0212, "r"}, {0x0213, "r"}, {0x0214, "u"},
    {0x0215, "u"}, {0x0216, "u"}, {0x0217, "u"}, {0x0218, "s"}, {0x0219, "s"}, {0x021A, "t"}, {0x021B, "t"}, {0x021C, "ȝ"},
    {0x021E, "h"}, {0x021F, "h"}, {0x0220, "n"}, {0x0221, "d"}, {0x0222, "ȣ"}, {0x0224, "z"}, {0x0225, "z"}, {0x0226, "a"},
    {0x0227, "a"}, {0x0228, "e"}, {0x0229, "e"}, {0x022A, "o"}, {0x022B, "o"}, {0x022C, "o"}, {0x022D, "o"}, {0x022E, "o"},
    {0x022F, "o"}, {0x0230, "o"}, {0x0231, "o"}, {0x0232, "y"}, {0x0233, "y"}, {0x0234, "l"}, {0x0235, "n"}, {0x0236, "t"},
    {0x0237, "j"}, {0x023A, "a"}, {0x023B, "c"}, {0x023C, "c"}, {0x023D, "l"}, {0x023E, "t"}, {0x0241, "ɂ"}, {0x0243, "b"},
    {0x0244, "u"}, {0x0245, "ʌ"}, {0x0246, "e"}, {0x0247, "e"}, {0x0248, "j"}, {0x0249, "j"}, {0x024A, "ɋ"}, {0x024C, "r"},
    {0x024D, "r"}, {0x024E, "y"}, {0x024F, "y"}, {0x0370, "ͱ"}, {0x0372, "ͳ"}, {0x0374, "ʹ"}, {0x0376, "ͷ"}, {0x037A, ""},
    {0x037F, "ϳ"}, {0x0386, "α"}, {0x0388, "ε"}, {0x0389, "η"}, {0x038A, "ι"}, {0x038C, "ο"}, {0x038E, "υ"}, {0x038F, "ω"},
    {0x0390, "ι"}, {0x0391, "α"}, {0x0392, "β"}, {0x0393, "γ"}, {0x0394, "δ"}, {0x0395, "ε"}, {0x0396, "ζ"}, {0x0397, "η"},
    {0x0398, "θ"}, {0x0399, "ι"}, {0x039A, "κ"}, {0x039B, "λ"}, {0x039C, "μ"}, {0x039D, "ν"}, {0x039E, "ξ"}, {0x039F, "ο"},
    {0x03A0, "π"}, {0x03A1, "ρ"}, {0x03A3, "σ"}, {0x03A4, "τ"}, {0x03A5, "υ"}, {0x03A6, "φ"}, {0x03A7, "χ"}, {0x03A8, "ψ"},
    {0x03A9, "ω"}, {0x03AA, "ι"}, {0x03AB, "υ"}, {0x03AC, "α"}, {0x03AD, "ε"}, {0x03AE, "η"}, {0x03AF, "ι"}, {0x03B0, "υ"},
    {0x03CA, "ι"}, {0x03CB, "υ"}, {0x03CC, "ο"}, {0x03CD, "υ"}, {0x03CE, "ω"}, {0x03CF, "ϗ"}, {0x03D0, "β"}, {0x03D1, "θ"},
    {0x03D2, "υ"}, {0x03D3, "υ"}, {0x03D4, "υ"}, {0x03D5, "φ"}, {0x03D6, "π"}, {0x03D8, "ϙ"}, {0x03DA, "ϛ"}, {0x03DC, "ϝ"},
    {0x03DE, "ϟ"}, {0x03E0, "ϡ"}, {0x03E2, "ϣ"}, {0x03E4, "ϥ"}, {0x03E6, "ϧ"}, {0x03E8, "ϩ"}, {0x03EA, "ϫ"}, {0x03EC, "ϭ"},
    {0x03EE, "ϯ"}, {0x03F0, "κ"}, {0x03F1, "ρ"}, {0x03F2, "ς"}, {0x03F4, "θ"}, {0x03F5, "ε"}, {0x03F7, "ϸ"}, {0x03F9, "σ"},
    {0x03FA, "ϻ"}, {0x03FD, "ͻ"}, {0x03FE, "ͼ"}, {0x03FF, "ͽ"}, {0x0400, "е"}, {0x0401, "е"}, {0x0402, "ђ"}, {0x0403, "г"},
    {0x0404, "є"}, {0x0405, "ѕ"}, {0x0406, "і"}, {0x0407, "і"}, {0x0408, "ј"}, {0x0409, "љ"}, {0x040A, "њ"}, {0x040B, "ћ"},
    {0x040C, "к"}, {0x040D, "и"}, {0x040E, "у"}, {0x040F, "џ"}, {0x0410, "а"}, {0x0411, "б"}, {0x0412, "в"}, {0x0413, "г"},
    {0x0414, "д"}, {0x0415, "е"}, {0x0416, "ж"}, {0x0417, "з"}, {0x0418, "и"}, {0x0419, "и"}, {0x041A, "к"}, {0x041B, "л"},
    {0x041C, "м"}, {0x041D, "н"}, {0x041E, "о"}, {0x041F, "п"}, {0x0420, "р"}, {0x0421, "с"}, {0x0422, "т"}, {0x0423, "у"},
    {0x0424, "ф"}, {0x0425, "х"}, {0x0426, "ц"}, {0x0427, "ч"}, {0x0428, "ш"}, {0x0429, "щ"}, {0x042A, "ъ"}, {0x042B, "ы"},
    {0x042C, "ь"}, {0x042D, "э"}, {0x042E, "ю"}, {0x042F, "я"}, {0x0439, "и"}, {0x0450, "е"}, {0x0451, "е"}, {0x0453, "г"},
    {0x0457, "і"}, {0x045C, "к"}, {0x045D, "и"}, {0x045E, "у"}, {0x0460, "ѡ"}, {0x0462, "ѣ"}, {0x0464, "ѥ"}, {0x0466, "ѧ"},
    {0x0468, "ѩ"}, {0x046A, "ѫ"}, {0x046C, "ѭ"}, {0x046E, "ѯ"}, {0x0470, "ѱ"}, {0x0472, "ѳ"}, {0x0474, "ѵ"}, {0x0476, "ѵ"},
    {0x0477, "ѵ"}, {0x0478, "ѹ"}, {0x047A, "ѻ"}, {0x047C, "ѽ"}, {0x047E, "ѿ"}, {0x0480, "ҁ"}, {0x048A, "ҋ"}, {0x048C, "ҍ"},
    {0x048E, "ҏ"}, {0x0490, "ґ"}, {0x0492, "ғ"}, {0x0494, "ҕ"}, {0x0496, "җ"}, {0x0498, "ҙ"}, {0x049A, "қ"}, {0x049C, "ҝ"},
    {0x049E, "ҟ"}, {0x04A0, "ҡ"}, {0x04A2, "ң"}, {0x04A4, "ҥ"}, {0x04A6, "ҧ"}, {0x04A8, "ҩ"}, {0x04AA, "ҫ"}, {0x04AC, "ҭ"},
    {0x04AE, "ү"}, {0x04B0, "ұ"}, {0x04B2, "ҳ"}, {0x04B4, "ҵ"}, {0x04B6, "ҷ"}, {0x04B8, "ҹ"}, {0x04BA, "һ"}, {0x04BC, "ҽ"},
    {0x04BE, "ҿ"}, {0x04C0, "ӏ"}, {0x04C1, "ж"}, {0x04C2, "ж"}, {0x04C3, "ӄ"}, {0x04C5, "ӆ"}, {0x04C7, "ӈ"}, {0x04C9, "ӊ"},
    {0x04CB, "ӌ"}, {0x04CD, "ӎ"}, {0x04D0, "а"}, {0x04D1, "а"}, {0x04D2, "а"}, {0x04D3, "а"}, {0x04D4, "ӕ"}, {0x04D6, "е"},
    {0x04D7, "е"}, {0x04D8, "ә"}, {0x04DA, "ә"}, {0x04DB, "ә"}, {0x04DC, "ж"}, {0x04DD, "ж"}, {0x04DE, "з"}, {0x04DF, "з"},
    {0x04E0, "ӡ"}, {0x04E2, "и"}, {0x04E3, "и"}, {0x04E4, "и"}, {0x04E5, "и"}, {0x04E6, "о"}, {0x04E7, "о"}, {0x04E8, "ө"},
    {0x04EA, "ө"}, {0x04EB, "ө"}, {0x04EC, "э"}, {0x04ED, "э"}, {0x04EE, "у"}, {0x04EF, "у"}, {0x04F0, "у"}, {0x04F1, "у"},
    {0x04F2, "у"}, {0x04F3, "у"}, {0x04F4, "ч"}, {0x04F5, "ч"}, {0x04F6, "ӷ"}, {0x04F8, "ы"}, {0x04F9, "ы"}, {0x04FA, "ӻ"},
    {0x04FC, "ӽ"}, {0x04FE, "ӿ"}, {0x1E00, "a"}, {0x1E01, "a"}, {0x1E02, "b"}, {0x1E03, "b"}, {0x1E04, "b"}, {0x1E05, "b"},
    {0x1E06, "b"}, {0x1E07, "b"}, {0x1E08, "c"}, {0x1E09, "c"}, {0x1E0A, "d"}, {0x1E0B, "d"}, {0x1E0C, "d"}, {0x1E0D, "d"},
    {0x1E0E, "d"}, {0x1E0F, "d"}, {0x1E10, "d"}, {0x1E11, "d"}, {0x1E12, "d"}, {0x1E13, "d"}, {0x1E14, "e"}, {0x1E15, "e"},
    {0x1E16, "e"}, {0x1E17, "e"}, {0x1E18, "e"}, {0x1E19, "e"}, {0x1E1A, "e"}, {0x1E1B, "e"}, {0x1E1C, "e"}, {0x1E1D, "e"},
    {0x1E1E, "f"}, {0x1E1F, "f"}, {0x1E20, "g"}, {0x1E21, "g"}, {0x1E22, "h"}, {0x1E23, "h"}, {0x1E24, "h"}, {0x1E25, "h"},
    {0x1E26, "h"}, {0x1E27, "h"}, {0x1E28, "h"}, {0x1E29, "h"}, {0x1E2A, "h"}, {0x1E2B, "h"}, {0x1E2C, "i"}, {0x1E2D, "i"},
    {0x1E2E, "i"}, {0x1E2F, "i"}, {0x1E30, "k"}, {0x1E31, "k"}, {0x1E32, "k"}, {0x1E33, "k"}, {0x1E34, "k"}, {0x1E35, "k"},
    {0x1E36, "l"}, {0x1E37, "l"}, {0x1E38, "l"}, {0x1E39, "l"}, {0x1E3A, "l"}, {0x1E3B, "l"}, {0x1E3C, "l"}, {0x1E3D, "l"},
    {0x1E3E, "m"}, {0x1E3F, "m"}, {0x1E40, "m"}, {0x1E41, "m"}, {0x1E42, "m"}, {0x1E43, "m"}, {0x1E44, "n"}, {0x1E45, "n"},
    {0x1E46, "n"}, {0x1E47, "n"}, {0x1E48, "n"}, {0x1E49, "n"}, {0x1E4A, "n"}, {0x1E4B, "n"}, {0x1E4C, "o"}, {0x1E4D, "o"},
    {0x1E4E, "o"}, {0x1E4F, "o"}, {0x1E50, "o"}, {0x1E51, "o"}, {0x1E52, "o"}, {0x1E53, "o"}, {0x1E54, "p"}, {0x1E55, "p"},
    {0x1E56, "p"}, {0x1E57, "p"}, {0x1E58, "r"}, {0x1E59, "r"}, {0x1E5A, "r"}, {0x1E5B, "r"}, {0x1E5C, "r"}, {0x1E5D, "r"},
    {0x1E5E, "r"}, {0x1E5F, "r"}, {0x1E60, "s"}, {0x1E61, "s"}, {0x1E62, "s"}, {0x1E63, "s"}, {0x1E64, "s"}, {0x1E65, "s"},
    {0x1E66, "s"}, {0x1E67, "s"}, {0x1E68, "s"}, {0x1E69, "s"}, {0x1E6A, "t"}, {0x1E6B, "t"}, {0x1E6C, "t"}, {0x1E6D, "t"},
    {0x1E6E, "t"}, {0x1E6F, "t"}, {0x1E70, "t"}, {0x1E71, "t"}, {0x1E72, "u"}, {0x1E73, "u"}, {0x1E74, "u"}, {0x1E75, "u"},
    {0x1E76, "u"}, {0x1E77, "u"}, {0x1E78, "u"}, {0x1E79, "u"}, {0x1E7A, "u"}, {0x1E7B, "u"}, {0x1E7C, "v"}, {0x1E7D, "v"},
    {0x1E7E, "v"}, {0x1E7F, "v"}, {0x1E80, "w"}, {0x1E81, "w"}, {0x1E82, "w"}, {0x1E83, "w"}, {0x1E84, "w"}, {0x1E85, "w"},
    {0x1E86, "w"}, {0x1E87, "w"}, {0x1E88, "w"}, {0x1E89, "w"}, {0x1E8A, "x"}, {0x1E8B, "x"}, {0x1E8C, "x"}, {0x1E8D, "x"},
    {0x1E8E, "y"}, {0x1E8F, "y"}, {0x1E90, "z"}, {0x1E91, "z"}, {0x1E92, "z"}, {0x1E93, "z"}, {0x1E94, "z"}, {0x1E95, "z"},
    {0x1E96, "h"}, {0x1E97, "t"}, {0x1E98, "w"}, {0x1E99, "y"}, {0x1E9A, "aʾ"}, {0x1E9B, "s"}, {0x1E9E, "ss"}, {0x1EA0, "a"}, {0x1EA1, "a"},
    {0x1EA2, "a"}, {0x1EA3, "a"}, {0x1EA4, "a"}, {0x1EA5, "a"}, {0x1EA6, "a"}, {0x1EA7, "a"}, {0x1EA8, "a"}, {0x1EA9, "a"},
    {0x1EAA, "a"}, {0x1EAB, "a"}, {0x1EAC, "a"}, {0x1EAD, "a"}, {0x1EAE, "a"}, {0x1EAF, "a"}, {0x1EB0, "a"}, {0x1EB1, "a"},
    {0x1EB2, "a"}, {0x1EB3, "a"}, {0x1EB4, "a"}, {0x1EB5, "a"}, {0x1EB6, "a"}, {0x1EB7, "a"}, {0x1EB8, "e"}, {0x1EB9, "e"},
    {0x1EBA, "e"}, {0x1EBB, "e"}, {0x1EBC, "e"}, {0x1EBD, "e"}, {0x1EBE, "e"}, {0x1EBF, "e"}, {0x1EC0, "e"}, {0x1EC1, "e"},
    {0x1EC2, "e"}, {0x1EC3, "e"}, {0x1EC4, "e"}, {0x1EC5, "e"}, {0x1EC6, "e"}, {0x1EC7, "e"}, {0x1EC8, "i"}, {0x1EC9, "i"},
    {0x1ECA, "i"}, {0x1ECB, "i"}, {0x1ECC, "o"}, {0x1ECD, "o"}, {0x1ECE, "o"}, {0x1ECF, "o"}, {0x1ED0, "o"}, {0x1ED1, "o"},
    {0x1ED2, "o"}, {0x1ED3, "o"}, {0x1ED4, "o"}, {0x1ED5, "o"}, {0x1ED6, "o"}, {0x1ED7, "o"}, {0x1ED8, "o"}, {0x1ED9, "o"},
    {0x1EDA, "o"}, {0x1EDB, "o"}, {0x1EDC, "o"}, {0x1EDD, "o"}, {0x1EDE, "o"}, {0x1EDF, "o"}, {0x1EE0, "o"}, {0x1EE1, "o"},
    {0x1EE2, "o"}, {0x1EE3, "o"}, {0x1EE4, "u"}, {0x1EE5, "u"}, {0x1EE6, "u"}, {0x1EE7, "u"}, {0x1EE8, "u"}, {0x1EE9, "u"},
    {0x1EEA, "u"}, {0x1EEB, "u"}, {0x1EEC, "u"}, {0x1EED, "u"}, {0x1EEE, "u"}, {0x1EEF, "u"}, {0x1EF0, "u"}, {0x1EF1, "u"},
    {0x1EF2, "y"}, {0x1EF3, "y"}, {0x1EF4, "y"}, {0x1EF5, "y"}, {0x1EF6, "y"}, {0x1EF7, "y"}, {0x1EF8, "y"}, {0x1EF9, "y"},
    {0x1EFA, "ỻ"}, {0x1EFC, "ỽ"}, {0x1EFE, "ỿ"},
};

// Checks that the table is strictly ascending. This also rules out a letter listed twice, since
// lower_bound in FoldedLetter finds only one entry for each letter.
constexpr bool InOrder()
{
    for (std::size_t k = 1; k < std::size(Foldings); ++k)
        if (Foldings[k - 1].letter >= Foldings[k].letter)
            return false;
    return true;
}
// An entry added out of order stops the build here, instead of leaving that letter and the ones
// after it unfound at run time.
static_assert(InOrder(), "the letters are looked up in code point order");

// Stands for a byte that begins no valid sequence: it is kept as it is.
constexpr char32_t NoLetter = 0xFFFFFFFF;

// The code point starting at text[at] and its length in bytes.
std::pair<char32_t, std::size_t> Decode(std::string_view text, std::size_t at)
{
    // Reads relative to at, as unsigned so the range tests below work on bytes at or above 0x80.
    // byte(0) needs at < text.size(), which the caller's loop guarantees. byte(k) for k ≥ 1 is
    // reached only after the length check.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return {lead, 1};
    // The lead byte gives the sequence length. 0xC3 gives 2, 0xE1 gives 3 and 0xF0 gives 4. A
    // continuation byte in lead place (0x80–0xBF) gives 0, and so does 0xF8–0xFF. For example,
    // 0xFF gives 0 and stays a single byte of its own.
    const std::size_t length = lead < 0xC0 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF8 ? 4 : 0;
    // A sequence cut short by the end of the text counts as one stray byte. The rest of the text
    // is then read from the next byte.
    if (length == 0 || at + length > text.size())
        return {NoLetter, 1};
    // The mask keeps the lead's value bits. A length of 2 keeps 0x7F >> 2 = 0x1F, a length of 3
    // keeps 0x0F and a length of 4 keeps 0x07. At most 21 bits can result, so NoLetter can never
    // be a decoded value.
    char32_t c = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        // Every byte after the lead must have the form 10xxxxxx. Otherwise only the lead is given
        // up as a stray byte, and decoding starts again at the byte that broke the sequence.
        if ((byte(k) & 0xC0) != 0x80)
            return {NoLetter, 1};
        // Each continuation adds six bits. For "é" (C3 A9): 0xC3 & 0x1F = 0x03, then (0x03 << 6) |
        // (0xA9 & 0x3F) = 0xC0 | 0x29 = 0xE9.
        c = (c << 6) | (byte(k) & 0x3F);
    }
    return {c, length};
}

// Marks typed after a letter, from three blocks of combining marks. FoldedLetter drops them
// whatever letter they follow.
bool Combining(char32_t c) { return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF); }

// Only A–Z change. Bytes at or above 0x80 pass unchanged, so the bytes of a multi-byte sequence
// are never altered.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// True for empty text too. Such text then takes the byte-wise path in CompareNames.
bool Ascii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Reduces any difference to its sign, so both comparisons in CompareNames give only -1, 0 or 1.
int Compared(int difference) { return difference < 0 ? -1 : difference > 0 ? 1 : 0; }

// ASCII letter case aside, byte by byte: SQLite's NOCASE.
int CompareNoCase(std::string_view a, std::string_view b)
{
    // Compares the common length first. Bytes outside ASCII compare by their unsigned value, so
    // 0xC3 sorts after 'z'.
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t k = 0; k < n; ++k)
        if (const int d = static_cast<unsigned char>(AsciiLower(a[k])) - static_cast<unsigned char>(AsciiLower(b[k])))
            return Compared(d);
    // When one name is a prefix of the other, the shorter comes first. For "abc" against "ABCd",
    // the first three bytes tie, and then 0 - 1 gives -1.
    return Compared(static_cast<int>(a.size() > b.size()) - static_cast<int>(a.size() < b.size()));
}

} // namespace

// Returns "" for a letter that is dropped and nullptr for one the table does not list, which the
// caller keeps as it is. Only a non-null result replaces the letter.
const char* FoldedLetter(char32_t letter)
{
    // A mark typed after its letter, as the letter's own mark is.
    if (Combining(letter))
        return "";
    // Finds the first entry not below letter. The table's strict order (InOrder) is what makes
    // this binary search valid. For 0x00E9 it lands on {0x00E9, "e"}, and for 0x00D7, which is not
    // listed, it lands on 0x00D8 and the letter test fails.
    const auto found = std::lower_bound(std::begin(Foldings), std::end(Foldings), letter,
                                        [](const Folding& f, char32_t l) { return f.letter < l; });
    return found != std::end(Foldings) && found->letter == letter ? found->folded : nullptr;
}

namespace {

// Builds the compared form one code point at a time. With marksAside, whatever NameMark accepts is
// left out as well.
std::string Folded(std::string_view utf8, bool marksAside)
{
    std::string folded;
    // Only a hint: the result can be shorter (dropped marks) or longer (one letter becoming two)
    // than the input.
    folded.reserve(utf8.size());
    // at always moves forward by at least one byte, because Decode never returns a length of 0.
    // The loop therefore ends, and never starts a sequence past the end.
    for (std::size_t at = 0; at < utf8.size();) {
        const auto [c, length] = Decode(utf8, at);
        if (marksAside && NameMark(c)) {
            // Not part of the name as it is compared.
        } else if (c < 0x80) {
            folded += AsciiLower(static_cast<char>(c));
        } else if (const char* letter = c == NoLetter ? nullptr : FoldedLetter(c)) {
            folded += letter;
        } else {
            // An unlisted letter keeps its own bytes. A stray byte keeps its single byte, since
            // Decode gave it length 1. For example, a lone 0xFF stays 0xFF.
            folded.append(utf8.substr(at, length));
        }
        at += length;
    }
    return folded;
}

} // namespace

// The folded form with every mark that is not a combining one kept. CompareNames orders by this
// form.
std::string FoldedName(std::string_view utf8) { return Folded(utf8, false); }

// The folded form without what NameMark accepts, so names differing only in those marks share a
// key.
std::string NameKey(std::string_view utf8) { return Folded(utf8, true); }

// Orders by folded form first. Two names that fold alike are ordered by their bytes with ASCII
// case aside, so the result is 0 only when the two differ in ASCII case alone.
int CompareNames(std::string_view a, std::string_view b)
{
    // Most names are plain letters, which fold by letter case alone.
    if (Ascii(a) && Ascii(b))
        return CompareNoCase(a, b);
    // std::string::compare gives any sign-bearing int, which Compared reduces to -1, 0 or 1.
    if (const int folded = FoldedName(a).compare(FoldedName(b)))
        return Compared(folded);
    // For "Émile" against "Emile", both fold to "emile". The raw bytes then decide: 0xC3 is
    // greater than 'e' (0x65), so "Émile" sorts after "Emile".
    return CompareNoCase(a, b);
}

} // namespace tarvik
