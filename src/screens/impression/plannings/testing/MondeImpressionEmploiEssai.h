#pragma once
// For tests and benches of the grid print dialogs: what the timetable print dialogs ask of the
// open base, given in code (TMondeImpressionEmploiCode): the lists' rows as the caller fills
// them, the rights to print, to make PDF files and iCalendar files (not to mail), weeks 1 to 4
// displayed, 36 weeks in the year, and a printer, PDF printers and file dialogs given in code;
// and the same over the small printed-grids base (TMondeImpressionEmploiEssai): Durand and
// Martin in the teachers' list, the class 6A in the promotions' list, room 101 and the lab in
// the rooms' list (display order).
//
//   test::TMondeImpressionEmploiEssai monde;
//   monde.Genre = TypeGenreListe::GL_Salle;
//   TFicheImpressionPlanningSemaine fiche(monde, *monde.FBase.Base, nullptr);
//
// Threads: one thread, the test's.

#include "screens/impression/emplois/MondeImpressionEmploi.h"

#include "printing/communs/ListesImpressionEssai.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "printing/testing/BaseGrillesEssai.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "printing/testing/ImprimantesEssai.h"
#include "printing/testing/ProgressionEssai.h"
#include "users/base/DroitsFonctionnels.h"

namespace orv::test {

class TMondeImpressionEmploiCode : public IMondeImpressionEmploi
{
public:
    TMondeImpressionEmploiCode();

    TypeGenreListe GenreListeCourant() const override { return Genre; }
    IListesImpression* Listes() override { return SansListes ? nullptr : &FListes; }
    TypeDroitsFonctionnels Droits() const override { return FDroits; }
    TypeDomaine DomaineAffichage() const override { return Domaine; }
    bool AvecSemainesCalendaires() const override { return false; }
    bool AvecSitesActifs() const override { return false; }
    IImprimanteCourante& Imprimante() override { return FImprimante; }
    const IImprimantes& Imprimantes() override { return FImprimantes; }
    IDialoguesCible& Dialogues() override { return FDialogues; }
    TOptionsImpressionCommunOV& OptionsCommunes() override { return Communes; }
    TIdentiteRapportOV IdentiteRapport() const override;
    TypeLibellesAffichage LibellesUtilisateur() const override { return {}; }
    TDateTime PremierJour() const override { return TDateTime(); }
    int32_t NombreSemaines() const override { return 36; }
    QStringList LibellesCalendriers() const override { return {}; }
    int32_t RangCalendrierCourant() const override { return -1; }
    void ChoisirCalendrier(TSXSkinObjetDomaine&, int32_t) override {}
    QString TexteSemaine(int32_t ASemaine) const override { return QString::number(ASemaine); }
    bool ParametrerCalendriers() override { return false; }
    // Neither students selected, nor saved settings, print templates, apprenticeship
    // figures nor mail sender: the dialogs' own defaults.
    bool AvecEtudiantsSelectionnes() const override { return false; }
    TProprietes* ReglagesImpression(const QString&) override { return nullptr; }
    TContexteFicheFormatImpression ContexteFormatImpression() override { return {}; }
    // A waiting box only with AvecPatience, interrupting after InterruptionApres steps.
    IPtr<IProgression> CreerPatience(const QString& ACaption) override
    {
        if (!AvecPatience)
            return {};
        Patience = CreerPartage<TProgressionEssai>();
        Patience->InterruptionApres = InterruptionApres;
        TitrePatience = ACaption;
        return IPtr<IProgression>(Patience.get());
    }
    std::optional<TFiguresRecapitulatifCFA> FiguresCFA(uint32_t) override { return std::nullopt; }
    IEnvoiCourrielsImp* EnvoiCourriels() override { return nullptr; }
    // "Imprimer/Mailer" as the test hands it (none by default).
    IDialogueEmailImp* DialogueEmail() override { return Dialogue; }

    TListesEssai FListes;
    TypeDroitsFonctionnels FDroits;
    TypeGenreListe Genre;
    TypeDomaine Domaine;
    bool SansListes = false;
    bool AvecPatience = false;
    int32_t InterruptionApres = -1;
    IPtr<TProgressionEssai> Patience;
    QString TitrePatience;
    TImprimanteEssai FImprimante;
    TImprimantesEssai FImprimantes;
    TDialoguesCibleEssai FDialogues;
    TOptionsImpressionCommunOV Communes;
    IDialogueEmailImp* Dialogue = nullptr;
};

class TMondeImpressionEmploiEssai : public TMondeImpressionEmploiCode
{
public:
    TMondeImpressionEmploiEssai();

    // The lists' rows as the constructor lists them, again (a test's selection changed them).
    void ListerLignes();

    TBaseGrillesEssai FBase;
};

} // namespace orv::test
