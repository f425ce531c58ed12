#pragma once
// TFicheImpDomaineDePresence: the print dialog of the presence of promotions, students or
// teachers (its genre, TGenreDomaineDePresence, tells which), on the shell of the list prints.
// It prints either the weeks list (the columns chosen on the columns tab, the weeks band in the
// three colours of its swatches, their defaults given back by a button) or the calendar of
// presence days, a page a resource (annual or a block a month, the week numbers for students and
// teachers). Each print keeps its settings in its own branch of the dialog's settings
// ("SemainePresence", "Calendrier"), the print shown under "EstCalendrier", so that switching
// back shows what was last used there. With nothing of the genre the dialog says so instead of
// showing.
//
//   TFicheImpEleveDomaineDePresence fiche(monde, fenetre);
//   fiche.Init({"ETUDIANTS", "PRESENCE"}, reglages, nullptr, QStringLiteral("ImpEtudiantDomaineDePresence"));
//   if (fiche.StrAucuneDonnee().isEmpty()) fiche.Afficher();
//
// Threads: the user-interface thread only.
//
// The presence prints:
// The three dialogs of the "PRESENCE" displays of the classes, students and teachers tabs are one
// class, `TFicheImpDomaineDePresence`, told apart by a constant record (`TGenreDomaineDePresence`:
// names, texts, list kind, obligatory and further columns, calendar defaults); the three named
// classes only hand their record in. One printable (`TImprimableDomaineDePresence`) prints both the
// weeks list and the calendars (a page a resource: the report is asked rows × rows a page lines and
// a page's lines stand for its row). Decisions:
//
// - **Each print keeps its branch**: the dialog holds copies of "SemainePresence" and "Calendrier"
//   and answers the report's settings tree with the shown print's copy, because the shell empties
//   the dialog's tree before writing it back; both branches and "EstCalendrier" are written back
//   together.
//
// - **A calendar day is present** when the resource's placed courses (the student's through his
//   resources) meet that week-day in that week: the program asks `JoursDePresenceRessourceParJour` /
//   `JoursDePresenceEleveParJour` once a page (seven week sets) instead of walking the courses for
//   each day.
//
// - **A row's bottom side** is drawn on the list's last row and a page's last line, also when that
//   row is a page's first.
//
// - The program's world (`TMondeImpressionDomaineDePresenceProgramme`, one a genre) reads the
//   promotions' and teachers' weeks from the presence display's table, so a resource it does not
//   hold prints no week; the students' from their placed lessons. The hidden month editor of the
//   students' and teachers' dialogs is not built: the months to print are kept in the settings only,
//   the two layouts draw every month.

#include "screens/impression/ficheliste/FicheImpressionListe.h"
#include "printing/plateforme/CouleursImpression.h"
#include "screens/impression/presence/OptionsDomaineDePresence.h"

#include <array>
#include <optional>

class QWidget;

namespace orv {

class IMondeImpressionDomaineDePresence;
class TGestionnaireColonnesDomaineDePresence;
class TImprimableDomaineDePresence;
class TRapportOldListeOV;
class TSXbsSkinButton;
class TSXSkinCheckBox;
class TSXSkinGroupBox;
class TSXSkinRadioButton;

class TFicheImpDomaineDePresence
    : public TFicheImpressionListeDe<TRapportOldListeOV, TGestionnaireColonnesDomaineDePresence>
{
public:
    ~TFicheImpDomaineDePresence() override;

    const TGenreDomaineDePresence& Genre() const { return FGenre; }
    const TOptionsDomaineDePresence& Options() const { return FOptions; }
    TImprimableDomaineDePresence* Imprimable() const { return FImprimable; }
    // The colour a swatch shows.
    static TColor CouleurPanneau(const QWidget& APanneau);

    // The print buttons: the former print's settings kept, the report of the new one made and
    // its settings read.
    void RBSemainePresenceClick();
    void RBCalendrierClick();
    void RBAnnuelClick();
    void RBMensuelClick();
    void CheckBoxNumeroSemaineClick();
    // A swatch clicked: the colour chosen becomes its own.
    void ChoixCouleur(QWidget* APanneau);
    // The default colours back.
    void Button1Click();

    TSXSkinGroupBox* GBChoixImpression = nullptr;
    TSXSkinRadioButton* RBSemainePresence = nullptr;
    TSXSkinRadioButton* RBCalendrier = nullptr;
    TSXSkinGroupBox* GroupColorBox = nullptr;
    QWidget* Panel1 = nullptr;
    QWidget* Panel2 = nullptr;
    QWidget* Panel3 = nullptr;
    TSXbsSkinButton* Button1 = nullptr;
    TSXSkinGroupBox* GroupBoxContenuDetaille = nullptr;
    TSXSkinRadioButton* RBMensuel = nullptr;
    TSXSkinRadioButton* RBAnnuel = nullptr;
    // Students and teachers only (null for promotions).
    TSXSkinCheckBox* CheckBoxNumeroSemaine = nullptr;

protected:
    // The world and the genre outlive the dialog. The resources are counted here.
    TFicheImpDomaineDePresence(IMondeImpressionDomaineDePresence& AMonde, const TGenreDomaineDePresence& AGenre,
                               QWidget* AProprietaire);

    Possede<TRapportListeOV> CreerRapport(TServicesRapportListe AServices) override;
    IPtr<TGestionnaireColonnes> CreerGestionnaire() override;
    QString TitrePage() const override;
    bool LancerImpression(bool AApercu) override;
    TProprietes* ReglagesRapport() const override;
    void ReglagesLus() override;
    void EcrireOptionsFiche(TProprietes& AReglages) override;

private:
    void Construire();
    // The branches copied from the dialog's settings when they are new to it (at the first
    // showing, after a print format was applied).
    void ChargerBranches() const;
    void ChangerDImpression(bool AEstCalendrier);
    void MettreAJourControles();
    void MontrerCouleurs();

    IMondeImpressionDomaineDePresence& FMonde;
    const TGenreDomaineDePresence& FGenre;
    TOptionsDomaineDePresence FOptions;
    // The print of the report made (its settings are in that print's branch).
    bool FModeRapport = false;
    bool FAffichage = false;
    // The weeks' and the calendar's branches, and the settings they were copied from.
    mutable std::array<Possede<TProprietes>, 2> FBranches;
    mutable const TProprietes* FReglagesCharges = nullptr;
    // "EstCalendrier" as the first settings read held it.
    mutable std::optional<bool> FEstCalendrierSauve;
    bool FModeLu = false;
    TImprimableDomaineDePresence* FImprimable = nullptr;
};

} // namespace orv
