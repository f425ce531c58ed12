#pragma once
// TMondeExportICALProgramme: what the iCalendar export dialogs ask, answered over the open base,
// the connected user and the print catalogue: the calendars of the extracted resources of a kind
// written by the program's writer (promotions named as the user labels them), the folder asked
// through the program's file dialogs, the automatic export's record written through the
// parameters service (a refusal answering its reason) and tried at once, and the user's
// calendars and weeks for the period frame.
//
//   TMondeExportICALProgramme monde(base, listes, catalogue);
//   TFicheExportICAL fiche(monde, fenetre);
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"
#include "screens/impression/ical/MondeExportICAL.h"

#include <functional>
#include <memory>

namespace orv {

class IListesImpression;
class TBaseXiOV;
class TCalendriersUtilisateurConnecte;
struct IDefinitionImpressionOV;

class TMondeExportICALProgramme final : public TMondeExportICAL
{
public:
    // The base outlives this object; AListes gives the lists of the open base (null while the
    // user's settings are not there).
    TMondeExportICALProgramme(TBaseXiOV& ABase, std::function<IListesImpression*()> AListes,
                              IPtr<IDefinitionImpressionOV> ACatalogue);
    ~TMondeExportICALProgramme() override;

    bool GestionParEleves() const override;
    bool AvecSitesActifs() const override;
    TProprietes* ReglagesDeCle(const QString& ACle) override;
    void SauverReglages() override;
    QString RepertoireICAL() const override;
    void SetRepertoireICAL(const QString& ARepertoire) override;
    IDialoguesCible& Dialogues() override;
    bool GenererIcal(const TDemandeExportIcal& ADemande) override;
    TParametresExportAutoICAL ParametresExportAuto(TypeGenreRessourceGrilleImp AGenre) const override;
    TStatut EnregistrerParametresExportAuto(TypeGenreRessourceGrilleImp AGenre,
                                            const TParametresExportAutoICAL& AParametres) override;
    TStatut TesterExportAuto(TypeGenreRessourceGrilleImp AGenre) override;
    bool ChoisirRepertoire(QString& ADossier, const QString& ATitre) override;

    TDateTime PremierJour() const override;
    int32_t NombreSemaines() const override { return 0; }
    QStringList LibellesCalendriers() const override;
    int32_t RangCalendrierCourant() const override;
    void ChoisirCalendrier(TSXSkinObjetDomaine& APanneau, int32_t ARang) override;
    QString TexteSemaine(int32_t ASemaine) const override;
    bool ParametrerCalendriers() override;

private:
    // The connected user's calendars, once his settings are there.
    TCalendriersUtilisateurConnecte* Calendriers() const;

    TBaseXiOV& FBase;
    std::function<IListesImpression*()> FListes;
    IPtr<IDefinitionImpressionOV> FCatalogue;
    mutable Possede<TCalendriersUtilisateurConnecte> FCalendriers;
};

} // namespace orv
