#pragma once
// TNomCopie: the names a copy of an article may take, tried one after the other until one is
// free. Without the copy mention the candidates are the origin followed by " (1)", " (2)"...;
// with it, the origin followed by " - Copie de " first (the mention's text comes from the
// language), then by the mention and " (2)"... A candidate longer than the maximum length has
// its origin part shortened by the excess; every candidate is trimmed of spaces, and is empty
// when the maximum length cannot hold the mention and four more characters.
//
//   TNomCopie n;
//   n.InitialiserNomCopie(nom, QString(), true, 100, 30, QString());
//   QString candidat;
//   while (!n.NomCopieEssaisEpuises()) { n.NomCopieSuivant(candidat); if (libre(candidat)) break; }

#include <QString>

#include <cstdint>

namespace orv {

class TNomCopie
{
public:
    void InitialiserNomCopie(const QString& AOrigine, const QString& ADossier, bool ASansMention,
                             uint32_t AEssaisMax, int32_t ALongueurMax, const QString& AExtension);
    // The next candidate (the try count rises by one).
    void NomCopieSuivant(QString& ANom);
    bool NomCopieEssaisEpuises() const { return FEssai >= FEssaisMax; }
    uint32_t Essai() const { return FEssai; }

private:
    QString FOrigine;
    QString FDossier;
    QString FExtension;
    QString FMention;
    uint32_t FEssai = 0;
    uint32_t FEssaisMax = 0;
    int32_t FLongueurMax = 0;
};

} // namespace orv
