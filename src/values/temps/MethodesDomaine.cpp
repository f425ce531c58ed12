/*
 * Week sets are handled here as 64-bit words in which week n is bit n, and results are cut back to
 * weeks 1..52 with the mask wherever an operation could set other bits. The walks over runs share
 * one pattern: take a masked copy, read its lowest run, clear those bits and repeat until the copy
 * is empty. The fortnight filler relies on the chain detector for the bounds of each step. The
 * text conversions at the end work bit by bit instead.
 */
#include "values/temps/MethodesDomaine.h"

#include <algorithm>

namespace orv {

namespace {

uint64_t BitSemaine(uint32_t ASemaine)
{
    // The guard keeps the shift below 64, beyond which it is undefined, and gives no bit for week
    // 0 or 53. The 64-bit one is needed because weeks above 31 do not fit a 32-bit shift.
    return ASemaine >= 1 && ASemaine <= TypeDomaine::NombreSemainesAnnee ? uint64_t(1) << ASemaine : 0;
}

} // namespace

bool TMethodesDomaine::EstContinu(const TypeDomaine& ADomaine)
{
    uint32_t debut, fin;
    bool continu;
    ADomaine.PremierIntervalle(debut, fin, continu);
    return continu;
}

void TMethodesDomaine::RendreContinu(TypeDomaine& ADomaine)
{
    ADomaine = TypeDomaine(TypeDomaine::BitsIntervalle(ADomaine.PremiereSemaine(), ADomaine.DerniereSemaine()));
}

void TMethodesDomaine::EstEnQuinzaine(const TypeDomaine& ADomaine, uint32_t& ADebut, uint32_t& AFin,
                                      bool& AEstEnQuinzaine)
{
    TypeDomaine w(ADomaine.Masquee());
    ADebut = 0;
    AFin = 0;
    AEstEnQuinzaine = false;
    if (w.EstVide())
        return;
    uint32_t d, f;
    bool continu;
    w.PremierIntervalle(d, f, continu);
    ADebut = d;
    AFin = f;
    // A first run longer than one week cannot start a chain, so its own bounds are the answer: {2,
    // 3, 4, 6} gives 2, 4, false.
    if (f != d)
        return;
    uint32_t precedente = d;
    w.FValeur &= ~BitSemaine(d);
    while (!w.EstVide()) {
        w.PremierIntervalle(d, f, continu);
        // The chain goes on only through a lone week exactly two after the last one. For {8, 10,
        // 12, 14, 30}, 30 is not 16, so the chain ends at 14.
        if (f != d || d != precedente + 2)
            break;
        AEstEnQuinzaine = true;
        AFin = d;
        precedente = d;
        w.FValeur &= ~BitSemaine(d);
    }
}

void TMethodesDomaine::RemplirLesSemainesEnQuinzaine(TypeDomaine& ADomaine)
{
    TypeDomaine w(ADomaine.Masquee());
    while (!w.EstVide()) {
        uint32_t debut, fin;
        bool enQuinzaine;
        EstEnQuinzaine(w, debut, fin, enQuinzaine);
        if (enQuinzaine) {
            ADomaine.AjouterIntervalle(debut, fin);
        } else {
            bool continu;
            w.PremierIntervalle(debut, fin, continu);
        }
        // Clearing the whole span, gaps included, removes at least the lowest week, so the loop
        // ends. {1, 3, 8, 10} loses 1..3 first, then 8 opens a second chain.
        w.FValeur &= ~TypeDomaine::BitsIntervalle(debut, fin);
    }
    ADomaine.FValeur &= TypeDomaine::Masque;
}

void TMethodesDomaine::SupprimerLesSemaines(uint32_t ADebut, uint32_t AFin, TypeDomaine& ADomaine)
{
    if (AFin < ADebut)
        return;
    // Masking here also drops any raw bit outside weeks 1..52.
    ADomaine.FValeur &= ~TypeDomaine::BitsIntervalle(ADebut, AFin) & TypeDomaine::Masque;
}

void TMethodesDomaine::InverserLesSemaines(TypeDomaine& ADomaine, const TypeDomaine& AMasque)
{
    ADomaine.FValeur = (ADomaine.FValeur ^ AMasque.FValeur) & TypeDomaine::Masque;
}

uint32_t TMethodesDomaine::RangSemaine(uint32_t ASemaine, const TypeDomaine& ADomaine)
{
    if (ASemaine == 0)
        return 0;
    const uint64_t jusquA = TypeDomaine::BitsIntervalle(1, ASemaine);
    const uint64_t v = ADomaine.Masquee();
    if (v & BitSemaine(ASemaine))
        return uint32_t(std::popcount(v & jusquA));
    // The complement has bits set outside the weeks too, but the 1..ASemaine mask leaves them out.
    // With {2, 5, 9}, week 4 gives 3, for weeks 1, 3 and 4.
    return uint32_t(std::popcount(~v & jusquA));
}

bool TMethodesDomaine::PlusTardQue(const TypeDomaine& ADomaine1, const TypeDomaine& ADomaine2)
{
    // Compared on the masked values, so that two sets Egal calls equal are never ordered.
    return ADomaine1.Masquee() > ADomaine2.Masquee();
}

TypeDomaine TMethodesDomaine::PremieresSemaines(const TypeDomaine& ADomaine, uint32_t ANombreSemaines)
{
    if (ANombreSemaines == 0 || ADomaine.EstVide())
        return DomaineVide;
    if (ANombreSemaines >= ADomaine.NombreSemaines())
        return TypeDomaine(ADomaine.Masquee());
    // The count is now between 1 and one less than the size, so this week exists. Two weeks of {4,
    // 6, 8, 10} give 6, and the mask 1..6 keeps 4 and 6.
    const uint32_t derniere = ADomaine.NiemeSemaine(ANombreSemaines);
    return TypeDomaine(ADomaine.Masquee() & TypeDomaine::BitsIntervalle(1, derniere));
}

bool TMethodesDomaine::Etendre(uint32_t ANombreSemainesAvant, uint32_t ANombreSemainesApres,
                               const TypeDomaine& ADomaine, TypeDomaine& ADomaineEtendu)
{
    // The output is cleared before the input is read, so the two arguments must be different
    // objects.
    ADomaineEtendu = DomaineVide;
    TypeDomaine w(ADomaine.Masquee());
    while (!w.EstVide()) {
        uint32_t d, f;
        bool continu;
        w.PremierIntervalle(d, f, continu);
        const uint32_t debut = ANombreSemainesAvant < d ? d - ANombreSemainesAvant : 1;
        // Added in 64 bits so that a huge count is capped at 52 instead of wrapping to a small
        // week.
        const uint64_t finLarge = uint64_t(f) + ANombreSemainesApres;
        const uint32_t fin = uint32_t(std::min<uint64_t>(finLarge, TypeDomaine::NombreSemainesAnnee));
        ADomaineEtendu.AjouterIntervalle(debut, std::max(debut, fin));
        w.FValeur &= ~ADomaineEtendu.FValeur;
        if (continu)
            break;
    }
    return ADomaineEtendu != ADomaine;
}

uint32_t TMethodesDomaine::TypeDomaineMensuelToCardinal(const TypeDomaineMensuel& ADomaine)
{
    // Month 13 sits at bit 13 and moves to bit 12; the 13-bit mask drops whatever lies above.
    return (uint32_t(ADomaine.FBits) >> 1) & 0x1FFFu;
}

TypeDomaineMensuel TMethodesDomaine::CardinalToTypeDomaineMensuel(uint32_t AValeur)
{
    return TypeDomaineMensuel{uint16_t((AValeur & 0x1FFFu) << 1)};
}

QString TMethodesDomaine::TraceDebug(std::span<const uint8_t> ABits, uint32_t AMax)
{
    // Written run by run as the week sets are; any bit array may be traced this way.
    QString texte;
    uint32_t longueur = 0;
    // No member lies beyond the bits given; this also keeps AMax + 1 from wrapping.
    AMax = uint32_t(std::min<uint64_t>(AMax, ABits.empty() ? 0 : uint64_t(ABits.size()) * 8 - 1));
    auto contient = [&](uint32_t n) {
        return n <= AMax && n / 8 < ABits.size() && (ABits[n / 8] >> (n % 8)) & 1u;
    };
    // Going one past AMax meets a member that is never present, which closes a run reaching the
    // end.
    for (uint32_t j = 1; j <= AMax + 1; ++j) {
        if (contient(j)) {
            ++longueur;
            continue;
        }
        if (longueur == 0)
            continue;
        if (!texte.isEmpty())
            texte += QLatin1Char(',');
        if (longueur > 1)
            texte += QString::number(j - longueur) + QLatin1String("..");
        texte += QString::number(j - 1);
        longueur = 0;
    }
    return QLatin1Char('[') + texte + QLatin1Char(']');
}

QString TMethodesDomaine::ToStringWithoutBracket(const TypeDomaine& AValeur)
{
    QString s(int(TypeDomaine::NombreSemainesAnnee), QLatin1Char('0'));
    const uint64_t v = AValeur.Masquee();
    // Each turn clears the lowest set bit, whose index is the week number; the character index is
    // one less.
    for (uint64_t b = v; b; b &= b - 1)
        s[std::countr_zero(b) - 1] = QLatin1Char('1');
    return s;
}

TypeDomaine TMethodesDomaine::CreerDepuisString(const QString& AValeur)
{
    TypeDomaine r;
    if (AValeur.size() < qsizetype(TypeDomaine::NombreSemainesAnnee))
        return r;
    for (uint32_t i = 1; i <= TypeDomaine::NombreSemainesAnnee; ++i)
        if (AValeur[qsizetype(i) - 1] != QLatin1Char('0'))
            r.Ajouter(i);
    return r;
}

} // namespace orv
