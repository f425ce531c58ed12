#include "core/outils/CryptageBuffer.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/Locale.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cstring>
#include <vector>

namespace orv {

namespace {

class TFluxCle
{
public:
    TFluxCle(const uint8_t* prefixe, uint32_t taille)
    {
        uint32_t h = 2166136261u;
        for (uint32_t i = 0; i < taille; ++i) {
            h ^= prefixe[i];
            h *= 16777619u;
        }
        FEtat = h;
    }

    uint16_t Suivant()
    {
        FEtat += 0x9E3779B9u;
        uint32_t z = FEtat;
        z ^= z >> 16;
        z *= 0x85EBCA6Bu;
        z ^= z >> 13;
        z *= 0xC2B2AE35u;
        z ^= z >> 16;
        return static_cast<uint16_t>(z);
    }

private:
    uint32_t FEtat;
};

void VerifierTailleBloc(uint32_t tailleBloc)
{
    if (tailleBloc < 4)
        throw ERangeError(QStringLiteral("Le bloc crypté doit compter au moins 4 octets"));
}

} // namespace

uint32_t GraineAleatoire()
{
    return QRandomGenerator::global()->generate();
}

void CrypterBuffer(void* buffer, uint32_t taille, uint32_t taillePrefixe, bool tolerant)
{
    if (taille <= taillePrefixe || taille - taillePrefixe < 2)
        return;
    uint32_t n = taille - taillePrefixe;
    if (n % 2 != 0) {
        if (!tolerant)
            throw ERangeError(QStringLiteral("La mémoire tampon de cryptage doit être de taille paire"));
        --n;
    }
    auto* p = static_cast<uint8_t*>(buffer);
    TFluxCle cle(p, taillePrefixe);
    uint8_t* donnees = p + taillePrefixe;
    for (uint32_t i = 0; i < n; i += 2) {
        const uint16_t k = cle.Suivant();
        donnees[i] ^= static_cast<uint8_t>(k & 0xFF);
        donnees[i + 1] ^= static_cast<uint8_t>(k >> 8);
    }
}

void CrypterDonnees(const void* donnees, uint32_t longueur, void* bloc, bool tolerant, uint32_t tailleBloc)
{
    VerifierTailleBloc(tailleBloc);
    auto* p = static_cast<uint8_t*>(bloc);
    std::memset(p, 0, tailleBloc);
    const uint32_t graine = GraineAleatoire();
    p[0] = static_cast<uint8_t>(graine);
    p[1] = static_cast<uint8_t>(graine >> 8);
    p[2] = static_cast<uint8_t>(graine >> 16);
    p[3] = static_cast<uint8_t>(graine >> 24);
    const uint32_t n = std::min(longueur, tailleBloc - 4);
    if (n > 0)
        std::memcpy(p + 4, donnees, n);
    CrypterBuffer(p, tailleBloc, 4, tolerant);
}

void DecrypterDonnees(const void* bloc, uint32_t tailleBloc, void* sortie, bool tolerant, uint32_t tailleSortie)
{
    VerifierTailleBloc(tailleBloc);
    std::vector<uint8_t> copie(static_cast<const uint8_t*>(bloc), static_cast<const uint8_t*>(bloc) + tailleBloc);
    CrypterBuffer(copie.data(), tailleBloc, 4, tolerant);
    std::memset(sortie, 0, tailleSortie);
    const uint32_t n = std::min(tailleBloc - 4, tailleSortie);
    if (n > 0)
        std::memcpy(sortie, copie.data() + 4, n);
}

void CrypterChaine(const QString& texte, void* bloc, uint32_t tailleBloc)
{
    QByteArray octets;
    octets.reserve(texte.size() * 2);
    for (QChar c : texte) {
        octets.append(static_cast<char>(c.unicode() & 0xFF));
        octets.append(static_cast<char>(c.unicode() >> 8));
    }
    CrypterDonnees(octets.constData(), static_cast<uint32_t>(octets.size()), bloc, false, tailleBloc);
}

void DecrypterChaine(const void* bloc, uint32_t tailleBloc, QString& texte)
{
    // A whole number of characters: an odd block never overruns the text.
    std::vector<uint8_t> octets(tailleBloc + 1, 0);
    DecrypterDonnees(bloc, tailleBloc, octets.data(), false, tailleBloc);
    texte.clear();
    for (uint32_t i = 0; i + 1 < octets.size(); i += 2) {
        const char16_t c = static_cast<char16_t>(octets[i] | octets[i + 1] << 8);
        if (c == 0)
            break;
        texte += QChar(c);
    }
}

void DecrypterChaineAnsi(const void* bloc, uint32_t tailleBloc, QByteArray& texte)
{
    std::vector<uint8_t> octets(tailleBloc, 0);
    DecrypterDonnees(bloc, tailleBloc, octets.data(), true, tailleBloc);
    texte.clear();
    for (uint8_t o : octets) {
        if (o == 0)
            break;
        texte.append(static_cast<char>(o));
    }
}

int ComparerChainesCryptees(const void* bloc1, const void* bloc2, uint32_t taille)
{
    if (bloc1 == bloc2 || std::memcmp(bloc1, bloc2, taille) == 0)
        return 0;
    QString a;
    QString b;
    DecrypterChaine(bloc1, taille, a);
    DecrypterChaine(bloc2, taille, b);
    const int r = CompareTextFr(a, b);
    return (r > 0) - (r < 0);
}

} // namespace orv
