#pragma once
// The web pages supervision window and the destination folder dialog in the program, over the
// open base and the connected user's settings: their world (TMondePagesWebProgramme) republishes
// through the publication target, opens pages with the default browser and changes the root
// file and the tracking through the base's configuration service.
//
//   AfficherSupervisionPagesWebBaseOuverte(base);      // nothing without the user's settings
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "app/mondes/impression/MondePublicationHTMLProgramme.h"
#include "screens/pagesweb/MondeEcransPagesWeb.h"

#include <functional>

class QUrl;

namespace orv {

class TParametresUtilisateur;

class TMondePagesWebProgramme final : public THoteEcranProgramme<IMondeEcransPagesWeb>
{
public:
    // Both outlive the world.
    TMondePagesWebProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres);

    const TRepertoirePublication& Repertoire() const override { return FPublication.Repertoire(); }
    const IRessourcesPublication& Ressources() const override { return FPublication.Ressources(); }
    bool SuiviModifications() const override;
    bool SuiviImpose() const override;
    void RegenererPages(TypeGenreRessource AGenre, uint32_t ARessource, const QByteArray& AFichier,
                        const TypeDomaineMensuel& AMois, const TypeDomaine& ASemaines) override;
    void GenererPagesGenre(TypeGenreRessource AGenre) override;
    bool ConvertirPagesObsoletes() override;
    QString DateDebut(const TypeFichierWeb& AFichier) const override;
    QString DateFin(const TypeFichierWeb& AFichier) const override;
    bool AfficherModifiees() const override;
    bool AfficherAJour() const override;
    void SetAfficherPages(bool AModifiees, bool AAJour) override;
    TypeGenreRessource GenreDernierAffiche() const override;
    bool OuvrirPage(const QUrl& APage) override;
    bool EstAdministrateur() const override;
    QString ChoisirFichierRacine(const QString& AFichierActuel) override;
    TStatut ModifierFichierRacineHTML(const QString& AFichierRacine) override;
    TStatut ConfirmerFichierRacine() override;
    TStatut ModifierSuiviModificationPageHTML(bool ASuivi) override;

    IMondePublicationHTML& Publication() { return FPublication; }

private:
    TBaseXiOV& FBase;
    TParametresUtilisateur& FParametres;
    TMondePublicationHTMLProgramme FPublication;
};

// The windows over ABase; nothing without the user's settings.
void AfficherSupervisionPagesWebBaseOuverte(TBaseXiOV& ABase);
void AfficherRepertoireDestinationWebBaseOuverte(TBaseXiOV& ABase);

} // namespace orv
