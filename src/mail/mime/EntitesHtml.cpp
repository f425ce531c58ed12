/*
 * Rewrites HTML text in pure ASCII by replacing the characters beyond it with entities. A constant
 * list of codes and names feeds a table object, built once and shared through DonnerEntitesHtml.
 * EncoderEnAsciiHtml copies ASCII as it stands and asks that table for the rest, one whole code
 * point at a time.
 */
#include "mail/mime/EntitesHtml.h"

#include <iterator>

namespace orv {

namespace {

// One row of the list below, kept as plain constants so that the list needs no construction at run
// time.
struct TEntite
{
    // The Unicode code point in decimal, wide enough for those beyond 16 bits.
    uint32_t Code;
    // The bare name, without "&" and ";", which the constructor adds. Case counts: "dagger" is
    // 8224 and "Dagger" is 8225.
    const char* Nom;
};

// HTML 4.01: the Latin-1 set, the symbols (Greek letters, punctuation, letter-like symbols,
// arrows, mathematical operators, technical and geometric shapes, card suits), then the special
// set without the four SGML entities.
constexpr TEntite KEntites[] = {
    {160, "nbsp"}, {161, "iexcl"}, {162, "cent"}, {163, "pound"}, {164, "curren"}, {165, "yen"}, {166, "brvbar"},
    {167, "sect"}, {168, "uml"}, {169, "copy"}, {170, "ordf"}, {171, "laquo"}, {172, "not"}, {173, "shy"},
    {174, "reg"}, {175, "macr"}, {176, "deg"}, {177, "plusmn"}, {178, "sup2"}, {179, "sup3"}, {180, "acute"},
    {181, "micro"}, {182, "para"}, {183, "middot"}, {184, "cedil"}, {185, "sup1"}, {186, "ordm"}, {187, "raquo"},
    {188, "frac14"}, {189, "frac12"}, {190, "frac34"}, {191, "iquest"}, {192, "Agrave"}, {193, "Aacute"},
    {194, "Acirc"}, {195, "Atilde"}, {196, "Auml"}, {197, "Aring"}, {198, "AElig"}, {199, "Ccedil"},
    {200, "Egrave"}, {201, "Eacute"}, {202, "Ecirc"}, {203, "Euml"}, {204, "Igrave"}, {205, "Iacute"},
    {206, "Icirc"}, {207, "Iuml"}, {208, "ETH"}, {209, "Ntilde"}, {210, "Ograve"}, {211, "Oacute"}, {212, "Ocirc"},
    {213, "Otilde"}, {214, "Ouml"}, {215, "times"}, {216, "Oslash"}, {217, "Ugrave"}, {218, "Uacute"},
    {219, "Ucirc"}, {220, "Uuml"}, {221, "Yacute"}, {222, "THORN"}, {223, "szlig"}, {224, "agrave"},
    {225, "aacute"}, {226, "acirc"}, {227, "atilde"}, {228, "auml"}, {229, "aring"}, {230, "aelig"},
    {231, "ccedil"}, {232, "egrave"}, {233, "eacute"}, {234, "ecirc"}, {235, "euml"}, {236, "igrave"},
    {237, "iacute"}, {238, "icirc"}, {239, "iuml"}, {240, "eth"}, {241, "ntilde"}, {242, "ograve"},
    {243, "oacute"}, {244, "ocirc"}, {245, "otilde"}, {246, "ouml"}, {247, "divide"}, {248, "oslash"},
    {249, "ugrave"}, {250, "uacute"}, {251, "ucirc"}, {252, "uuml"}, {253, "yacute"}, {254, "thorn"},
    {255, "yuml"}, {402, "fnof"}, {913, "Alpha"}, {914, "Beta"}, {915, "Gamma"}, {916, "Delta"}, {917, "Epsilon"},
    {918, "Zeta"}, {919, "Eta"}, {920, "Theta"}, {921, "Iota"}, {922, "Kappa"}, {923, "Lambda"}, {924, "Mu"},
    {925, "Nu"}, {926, "Xi"}, {927, "Omicron"}, {928, "Pi"}, {929, "Rho"}, {931, "Sigma"}, {932, "Tau"},
    {933, "Upsilon"}, {934, "Phi"}, {935, "Chi"}, {936, "Psi"}, {937, "Omega"}, {945, "alpha"}, {946, "beta"},
    {947, "gamma"}, {948, "delta"}, {949, "epsilon"}, {950, "zeta"}, {951, "eta"}, {952, "theta"}, {953, "iota"},
    {954, "kappa"}, {955, "lambda"}, {956, "mu"}, {957, "nu"}, {958, "xi"}, {959, "omicron"}, {960, "pi"},
    {961, "rho"}, {962, "sigmaf"}, {963, "sigma"}, {964, "tau"}, {965, "upsilon"}, {966, "phi"}, {967, "chi"},
    {968, "psi"}, {969, "omega"}, {977, "thetasym"}, {978, "upsih"}, {982, "piv"}, {8226, "bull"},
    {8230, "hellip"}, {8242, "prime"}, {8243, "Prime"}, {8254, "oline"}, {8260, "frasl"}, {8465, "image"},
    {8472, "weierp"}, {8476, "real"}, {8482, "trade"}, {8501, "alefsym"}, {8592, "larr"}, {8593, "uarr"},
    {8594, "rarr"}, {8595, "darr"}, {8596, "harr"}, {8629, "crarr"}, {8656, "lArr"}, {8657, "uArr"},
    {8658, "rArr"}, {8659, "dArr"}, {8660, "hArr"}, {8704, "forall"}, {8706, "part"}, {8707, "exist"},
    {8709, "empty"}, {8711, "nabla"}, {8712, "isin"}, {8713, "notin"}, {8715, "ni"}, {8719, "prod"}, {8721, "sum"},
    {8722, "minus"}, {8727, "lowast"}, {8730, "radic"}, {8733, "prop"}, {8734, "infin"}, {8736, "ang"},
    {8743, "and"}, {8744, "or"}, {8745, "cap"}, {8746, "cup"}, {8747, "int"}, {8756, "there4"}, {8764, "sim"},
    {8773, "cong"}, {8776, "asymp"}, {8800, "ne"}, {8801, "equiv"}, {8804, "le"}, {8805, "ge"}, {8834, "sub"},
    {8835, "sup"}, {8836, "nsub"}, {8838, "sube"}, {8839, "supe"}, {8853, "oplus"}, {8855, "otimes"},
    {8869, "perp"}, {8901, "sdot"}, {8968, "lceil"}, {8969, "rceil"}, {8970, "lfloor"}, {8971, "rfloor"},
    {9001, "lang"}, {9002, "rang"}, {9674, "loz"}, {9824, "spades"}, {9827, "clubs"}, {9829, "hearts"},
    {9830, "diams"}, {338, "OElig"}, {339, "oelig"}, {352, "Scaron"}, {353, "scaron"}, {376, "Yuml"},
    {710, "circ"}, {732, "tilde"}, {8194, "ensp"}, {8195, "emsp"}, {8201, "thinsp"}, {8204, "zwnj"}, {8205, "zwj"},
    {8206, "lrm"}, {8207, "rlm"}, {8211, "ndash"}, {8212, "mdash"}, {8216, "lsquo"}, {8217, "rsquo"},
    {8218, "sbquo"}, {8220, "ldquo"}, {8221, "rdquo"}, {8222, "bdquo"}, {8224, "dagger"}, {8225, "Dagger"},
    {8240, "permil"}, {8249, "lsaquo"}, {8250, "rsaquo"}, {8364, "euro"},
};

} // namespace

TEntitesHtml::TEntitesHtml()
{
    // The list is not sorted by code (338 comes after 9830), so code reading it directly can't use
    // a binary search. Row 233 is registered as "&eacute;".
    for (const TEntite& e : KEntites)
        AjouterEntite(e.Code, QLatin1Char('&') + QLatin1String(e.Nom) + QLatin1Char(';'));
}

int TEntitesHtml::NombreEntites()
{
    // The first term follows the list when rows are added; the 4 stands for the SGML entities the
    // list leaves out and must be changed by hand.
    return int(std::size(KEntites)) + 4;
}

const TEntitesHtml& DonnerEntitesHtml()
{
    // Built at the first call and kept until the program ends, so the reference returned stays
    // valid meanwhile. C++ guarantees a single construction even when several threads make the
    // first call together.
    static const TEntitesHtml table;
    return table;
}

// ASCII characters, "<", "&" and quotes included, pass through untouched, so markup and entities
// already in the text survive. Plain text must therefore be escaped before it comes here, not
// after: escaping afterwards would turn the "&" of the new entities into "&amp;".
QString EncoderEnAsciiHtml(const QString& ATexte)
{
    // Looks for the first character beyond ASCII; i keeps its place for the copy below. In "café
    // <b>" it stops at 3.
    qsizetype i = 0;
    while (i < ATexte.size() && ATexte[i].unicode() < 128)
        ++i;
    // Pure ASCII, the empty text included, is returned as it is, sharing the string's data and
    // without touching the table.
    if (i == ATexte.size())
        return ATexte;
    const TEntitesHtml& table = DonnerEntitesHtml();
    QString r;
    // Only an estimate that spares early reallocations: 800 characters reserve 916. The string
    // still grows by itself when many entities are written.
    r.reserve(ATexte.size() + ATexte.size() / 8 + 16);
    // The ASCII run already scanned is copied in one go, "caf" in the example, and the loop goes
    // on from i.
    r += QStringView(ATexte).left(i);
    for (; i < ATexte.size(); ++i) {
        const QChar c = ATexte[i];
        if (c.unicode() < 128) {
            r += c;
            continue;
        }
        uint32_t code = c.unicode();
        // QString holds UTF-16, so a character above 65535 takes two units. They are joined into
        // one code, or it would come out as two meaningless references: D83D and DE00 give 128512.
        // The bound is tested before the next unit is read.
        if (c.isHighSurrogate() && i + 1 < ATexte.size() && ATexte[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(c, ATexte[i + 1]);
            // Steps over the low surrogate, which the loop would otherwise handle again as a
            // character of its own.
            ++i;
        }
        // The whole code goes to the table, 233 for the "é" of the example, after which " <b>" is
        // copied unchanged.
        r += table.EntiteDuCaractere(code);
    }
    return r;
}

} // namespace orv
