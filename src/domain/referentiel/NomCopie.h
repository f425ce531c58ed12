#pragma once
// TNomCopie: the names a copy of an article may take, tried one after the other until one is
// free. Without the copy mention the candidates are the origin followed by " (1)", " (2)"...;
// with it, the origin followed by " - Copie de " first (the mention's text is the translation of
// "SupConstCopieDe"), then by the mention and " (2)"... A candidate longer than the maximum
// length has its origin part shortened by the excess, never the mention or the number; every
// candidate is trimmed of blanks and control characters, and is empty when the origin is empty
// or the maximum length cannot hold the mention and four more characters.
//
//   TNomCopie n;
//   n.InitialiserNomCopie(nom, QString(), QString(), 40, 100, false);
//   QString candidat;
//   do { n.NomCopieSuivant(candidat); } while (!creer(candidat) && !n.NomCopieEssaisEpuises());
//
// A plain value; the folder and extension are kept for the caller.

#include <QString>

#include <cstdint>

namespace orv {

class TNomCopie
{
public:
    void InitialiserNomCopie(const QString& ANomOrigine, const QString& ANomRepertoire, const QString& ANomExtension,
                             int32_t ATailleMaxi, int32_t ANombreMaxEssai, bool ASansMention);
    // The next candidate (the try count rises by one).
    void NomCopieSuivant(QString& ANom);
    bool NomCopieEssaisEpuises() const { return FEssai >= FNombreMaxEssai; }

    QString FNomOrigine;
    QString FNomRepertoire;
    QString FNomExtension;
    int32_t FEssai = 0;
    QString FChaineCopie;
    int32_t FTailleMaxi = 0;
    int32_t FNombreMaxEssai = 0;
};

// Without leading and trailing characters of code 32 or below.
QString SansBlancsNiControles(const QString& ATexte);

} // namespace orv
