#pragma once
// TMondeImpressionEmploiProgramme: what the timetable print dialog asks, answered over the open
// base, the connected user and the print catalogue: the current display's list genre, the lists
// of the open base, the user's rights, displayed weeks and labels, the system's printers and file
// dialogs, the catalogue's common print options, the report stamped with the main establishment
// and the base's file, and the period of the base through the iCalendar dialogs' world.
//
//   TMondeImpressionEmploiProgramme monde(base, listes, catalogue, *mondeExportICAL);
//   TFicheImpressionEmploi fiche(monde, monde.Base(), fenetre);
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "app/mondes/impression/MondePublicationHTMLProgramme.h"
#include "screens/impression/emplois/MondeImpressionEmploi.h"
#include "rules/selection/SourceEquipeBase.h"

#include <functional>
#include <memory>

namespace orv {

class TBaseXiOV;
class TFormatsImpression;
struct IDefinitionImpressionOV;

class TMondeImpressionEmploiProgramme final : public IMondeImpressionEmploi
{
public:
    // The base and the period outlive this object; ACatalogue is not null.
    TMondeImpressionEmploiProgramme(TBaseXiOV& ABase, std::function<IListesImpression*()> AListes,
                                    IPtr<IDefinitionImpressionOV> ACatalogue, IPeriodeImpression& APeriode);
    ~TMondeImpressionEmploiProgramme() override;

    TBaseXiOV& Base() const { return FBase; }
    TypeGenreListe GenreListeCourant() const override;
    IListesImpression* Listes() override;
    TypeDroitsFonctionnels Droits() const override;
    bool AvecEtudiantsSelectionnes() const override;
    TProprietes* ReglagesImpression(const QString& ACle) override;
    TContexteFicheFormatImpression ContexteFormatImpression() override;
    IPtr<IProgression> CreerPatience(const QString& ACaption) override;
    std::optional<TFiguresRecapitulatifCFA> FiguresCFA(uint32_t AProfesseur) override;
    TypeDomaine DomaineAffichage() const override;
    bool AvecSemainesCalendaires() const override;
    bool AvecSitesActifs() const override;
    IImprimanteCourante& Imprimante() override;
    const IImprimantes& Imprimantes() override;
    IDialoguesCible& Dialogues() override;
    TOptionsImpressionCommunOV& OptionsCommunes() override;
    // The program's sender of the printouts' mails (null until start-up hands one in).
    IEnvoiCourrielsImp* EnvoiCourriels() override { return FEnvoi ? FEnvoi() : nullptr; }
    void SetEnvoiCourriels(std::function<IEnvoiCourrielsImp*()> AEnvoi) { FEnvoi = std::move(AEnvoi); }
    // The address book of the catalogue's common e-mail options.
    std::map<QString, QString> CarnetAdresses() override;
    // "Imprimer/Mailer" of the program (null until start-up hands one in).
    IDialogueEmailImp* DialogueEmail() override { return FDialogueEmail ? FDialogueEmail() : nullptr; }
    void SetDialogueEmail(std::function<IDialogueEmailImp*()> ADialogue) { FDialogueEmail = std::move(ADialogue); }
    TIdentiteRapportOV IdentiteRapport() const override;
    TypeLibellesAffichage LibellesUtilisateur() const override;
    IMondePublicationHTML* Publication() override { return &FPublication; }
    ISourceEquipePedagogique* SourceEquipe() override;
    // The resources of the course grid display that is current ("GRILLEOZMNG" of a course or a
    // booking request).
    std::vector<uint32_t> RessourcesGrilleAffichee() override;

    TDateTime PremierJour() const override { return FPeriode.PremierJour(); }
    int32_t NombreSemaines() const override { return FPeriode.NombreSemaines(); }
    QStringList LibellesCalendriers() const override { return FPeriode.LibellesCalendriers(); }
    int32_t RangCalendrierCourant() const override { return FPeriode.RangCalendrierCourant(); }
    void ChoisirCalendrier(TSXSkinObjetDomaine& APanneau, int32_t ARang) override
    {
        FPeriode.ChoisirCalendrier(APanneau, ARang);
    }
    QString TexteSemaine(int32_t ASemaine) const override { return FPeriode.TexteSemaine(ASemaine); }
    bool ParametrerCalendriers() override { return FPeriode.ParametrerCalendriers(); }

private:
    TBaseXiOV& FBase;
    std::function<IListesImpression*()> FListes;
    IPtr<IDefinitionImpressionOV> FCatalogue;
    IPeriodeImpression& FPeriode;
    // The base's print templates, made at the first format dialog.
    std::unique_ptr<TFormatsImpression> FFormats;
    TMondePublicationHTMLProgramme FPublication{FBase};
    TSourceEquipeBase FSourceEquipe{FBase};
    std::function<IEnvoiCourrielsImp*()> FEnvoi;
    std::function<IDialogueEmailImp*()> FDialogueEmail;
};

} // namespace orv
