/*
 * Building blocks for a page of list settings, stacked from top to bottom in one vertical layout.
 * The Ajouter functions create titles, groups, boxes, radio buttons, field choosers and entry
 * panels; a group is handled through its layout, from which the helpers find the widget that
 * becomes the parent. Terminer closes the page once everything is added. The occupancy controls
 * write to the settings when clicked, then ApresOccupation recalculates the rates and refreshes
 * what is on screen through optional callbacks of the context.
 */
#include "screens/preferences/PageParametresListe.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/editioncellule/SaisieDuree.h"
#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/formes/SXSkinFrame.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/dialogues/ControleNomme.h"
#include "screens/planning/config/FrameChoixChamps.h"
#include "screens/preferences/ParametresPreferencesListes.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>

namespace orv {

// The page layout is created here so that the Ajouter functions can be called as soon as
// construction ends. AOnglet is kept to recognise the page's own list later, in ApresOccupation.
TPageParametresListe::TPageParametresListe(QWidget* AProprietaire, const TContextePreferencesListes& AContexte,
                                           const QString& AOnglet)
    : TImplFrameAffichagePreference(AProprietaire), F(AContexte), FOnglet(AOnglet)
{
    resize(760, 540);
    FDisposition = FairePossede<QVBoxLayout>(this).release();
}

TPageParametresListe::~TPageParametresListe() = default;

// To be called last: the stretch takes the spare height and keeps the contents at the top, and
// anything added afterwards would land beneath it.
void TPageParametresListe::Terminer()
{
    FDisposition->addStretch(1);
}

QLabel* TPageParametresListe::AjouterTitre(const char* ANom, const char16_t* ACle, const QString& ADefaut)
{
    auto* titre = FairePossede<QLabel>(QLatin1Char(' ') + TxtOuDefaut(ACle, ADefaut), this).release();
    titre->setObjectName(QLatin1String(ANom));
    QFont police = titre->font();
    police.setBold(true);
    titre->setFont(police);
    FDisposition->addWidget(titre);
    return titre;
}

// The layout returned is already installed on the group box, so its parentWidget() is that box.
// AjouterCase, AjouterChoix and AjouterSaisie rely on this to parent their controls; a layout not
// yet installed on a widget would give them a null parent.
QVBoxLayout* TPageParametresListe::AjouterGroupe(const char* ANom, const char16_t* ACle, const QString& ADefaut)
{
    auto* groupe = FairePossede<QGroupBox>(TxtOuDefaut(ACle, ADefaut), this).release();
    groupe->setObjectName(QLatin1String(ANom));
    FDisposition->addWidget(groupe);
    return FairePossede<QVBoxLayout>(groupe).release();
}

TSXSkinCheckBox* TPageParametresListe::AjouterCase(QVBoxLayout* AGroupe, const char* ANom, const char16_t* ACle,
                                                   const QString& ADefaut)
{
    auto* c = ControleNomme<TSXSkinCheckBox>(AGroupe->parentWidget(), ANom);
    c->SetCaption(TxtOuDefaut(ACle, ADefaut));
    c->setMinimumHeight(19);
    AGroupe->addWidget(c);
    return c;
}

// The parent is passed apart from the layout because it decides which radio buttons exclude one
// another.
TSXSkinRadioButton* TPageParametresListe::AjouterRadio(QWidget* AParent, QVBoxLayout* AGroupe, const char* ANom,
                                                       const char16_t* ACle, const QString& ADefaut)
{
    auto* r = ControleNomme<TSXSkinRadioButton>(AParent, ANom);
    r->SetCaption(TxtOuDefaut(ACle, ADefaut));
    r->setMinimumHeight(19);
    AGroupe->addWidget(r);
    return r;
}

// F.Parametres must be set, as it is read here without a test, unlike the callbacks of the
// context. The box for unplaced courses is created only when AAvecCoursNonPlaces is true.
void TPageParametresListe::AjouterOccupation(const char16_t* ACleTitre, const QString& ADefaut, bool AAvecCoursNonPlaces)
{
    AjouterTitre("PanelTitreOccupation", ACleTitre, ADefaut);
    auto* groupe = FairePossede<QWidget>(this).release();
    groupe->setObjectName(QStringLiteral("GBOccupation"));
    auto* disposition = FairePossede<QVBoxLayout>(groupe).release();
    // The two radio buttons share a parent of their own: they exclude each other only.
    auto* radios = FairePossede<QWidget>(groupe).release();
    auto* dispositionRadios = FairePossede<QVBoxLayout>(radios).release();
    dispositionRadios->setContentsMargins(0, 0, 0, 0);
    RadioBtnOccupationTotale = AjouterRadio(radios, dispositionRadios, "RadioBtnOccupationTotale",
                                            u"EcrParametrePreferenceDonneesApportOccTotale",
                                            QStringLiteral("Taux d'occupation sur la totalité des places libres"));
    RadioBtnOccupationPartielle = AjouterRadio(radios, dispositionRadios, "RadioBtnOccupationPartielle",
                                               u"EcrParametrePreferenceDonneesApportOccPartielle",
                                               QStringLiteral("Taux d'occupation sur les places disponibles"));
    disposition->addWidget(radios);
    // Both buttons are set from the same setting, one with its negation, so exactly one starts
    // checked. The click handlers are connected after the initial state is in place.
    RadioBtnOccupationTotale->InitialiserChecked(F.Parametres->OccupationTotale());
    RadioBtnOccupationPartielle->InitialiserChecked(!F.Parametres->OccupationTotale());
    RadioBtnOccupationTotale->OnClick = [this](TSXCustomCBRB&) { RadioBtnOccupationClick(1); };
    RadioBtnOccupationPartielle->OnClick = [this](TSXCustomCBRB&) { RadioBtnOccupationClick(2); };
    CheckBoxOccupationJoursFeries = AjouterCase(disposition, "CheckBoxOccupationJoursFeries",
                                                u"SupConstComptabiliser_les_jours_fériés6",
                                                QStringLiteral("Comptabiliser les jours fériés"));
    CheckBoxOccupationJoursFeries->InitialiserChecked(F.Parametres->OccupationCompterJoursFeries());
    CheckBoxOccupationJoursFeries->OnClick = [this](TSXCustomCBRB&) { CheckBoxOccupationJoursFeriesClick(); };
    if (AAvecCoursNonPlaces) {
        CheckBoxOccupationCoursNonPlaces = AjouterCase(disposition, "CheckBoxOccupationCoursNonPlaces",
                                                       u"SupConstComptabiliserCoursNonPlacesEtNonPlacables",
                                                       QStringLiteral("Comptabiliser les cours non placés et non plaçables"));
        CheckBoxOccupationCoursNonPlaces->InitialiserChecked(F.Parametres->OccupationCompterCoursNonPlaces());
        CheckBoxOccupationCoursNonPlaces->OnClick = [this](TSXCustomCBRB&) { CheckBoxOccupationCoursNonPlacesClick(); };
    }
    FDisposition->addWidget(groupe);
}

// AFabrique is called once per place and may return null, which leaves that place out without an
// empty column. With ATroisLieux false it is called for GA_Liste alone, giving a single column
// with no heading; with true, up to three headed columns stand side by side in the order of the
// table.
void TPageParametresListe::AjouterChoix(QVBoxLayout* AGroupe, bool ATroisLieux, const TFabriqueChoix& AFabrique)
{
    struct TLieu
    {
        TypeGenreAffichage Genre;
        const char16_t* Cle;
        const char* Defaut;
    };
    static const TLieu lieux[] = {{TypeGenreAffichage::GA_Liste, u"EcrParamDansLesListes", "Dans les listes"},
                                  {TypeGenreAffichage::GA_FicheCours, u"EcrParamDansLaFicheCours", "Dans la fiche cours"},
                                  {TypeGenreAffichage::GA_Grille, u"EcrParamSurLesGrilles", "Sur les grilles"}};
    auto* ligne = FairePossede<QHBoxLayout>().release();
    for (const TLieu& l : lieux) {
        if (!ATroisLieux && l.Genre != TypeGenreAffichage::GA_Liste)
            continue;
        TSXSkinFrame* choix = AFabrique(l.Genre);
        if (!choix)
            continue;
        // The frame itself is recorded, even when only its panel ends up in the page.
        FChoix.push_back(choix);
        auto* colonne = FairePossede<QVBoxLayout>().release();
        if (ATroisLieux)
            colonne->addWidget(FairePossede<QLabel>(TxtOuDefaut(l.Cle, QString::fromUtf8(l.Defaut)),
                                                    AGroupe->parentWidget())
                                   .release());
        // A field chooser lends its panel; another frame shows itself.
        if (auto* champs = dynamic_cast<TFrameChoixChamps*>(choix)) {
            // The chooser stays hidden while its panel moves under the group's widget. The panel's
            // current size becomes its minimum, so the layout cannot squeeze it below the size it
            // was built with.
            champs->hide();
            QWidget* panneau = champs->PanelParent();
            panneau->setParent(AGroupe->parentWidget());
            panneau->setMinimumSize(panneau->size());
            colonne->addWidget(panneau);
        } else {
            choix->setParent(AGroupe->parentWidget());
            choix->setMinimumSize(choix->size());
            colonne->addWidget(choix);
        }
        colonne->addStretch(1);
        ligne->addLayout(colonne);
    }
    ligne->addStretch(1);
    AGroupe->addLayout(ligne);
}

// Returns the button that displays the value; its caption and click handler are left to the
// caller. The button gets the group's widget as parent, which SaisirEntier and SaisirDuree need to
// place their editor.
TSXbsSkinButton* TPageParametresListe::AjouterSaisie(QVBoxLayout* AGroupe, const char* ANomLibelle, const char16_t* ACle,
                                                     const QString& ADefaut, const char* ANomPanneau)
{
    auto* ligne = FairePossede<QHBoxLayout>().release();
    auto* libelle = FairePossede<QLabel>(TxtOuDefaut(ACle, ADefaut), AGroupe->parentWidget()).release();
    libelle->setObjectName(QLatin1String(ANomLibelle));
    auto* panneau = FairePossede<TSXbsSkinButton>(AGroupe->parentWidget()).release();
    panneau->setObjectName(QLatin1String(ANomPanneau));
    panneau->setFixedSize(80, 21);
    ligne->addWidget(libelle);
    ligne->addWidget(panneau);
    ligne->addStretch(1);
    AGroupe->addLayout(ligne);
    return panneau;
}

// A callback in the context replaces the built-in editor entirely.
bool TPageParametresListe::SaisirEntier(QWidget* APanneau, int32_t AMin, int32_t AMax, int32_t& AValeur)
{
    if (F.SaisirEntier)
        return F.SaisirEntier(APanneau, AMin, AMax, AValeur);
    TypeToucheDeValidation touche{};
    // The geometry is expressed in the parent's coordinates, so the two go together to put the
    // editor over the panel. The orv:: prefix is required: the member of the same name hides the
    // free function.
    return orv::SaisirEntier(APanneau->parentWidget(), APanneau->geometry(), false, AMin, AMax, true, true, {}, touche,
                             AValeur, false, QString());
}

bool TPageParametresListe::SaisirDuree(QWidget* APanneau, int32_t& AMinutes)
{
    if (F.SaisirDuree)
        return F.SaisirDuree(APanneau, AMinutes);
    // Same placement and same need for the prefix as in SaisirEntier; the upper bound is
    // DureeMaxSaisie.
    return orv::SaisirDuree(APanneau->parentWidget(), APanneau->geometry(), true, false, 0, 0, DureeMaxSaisie, AMinutes);
}

// Runs after an occupancy setting has been stored. The rates are recalculated first, so the list
// and the display are refreshed after them. Each callback may be missing, and its step is then
// skipped.
void TPageParametresListe::ApresOccupation(bool ARafraichirOccupation)
{
    if (F.RecalculerTauxOccupation)
        F.RecalculerTauxOccupation();
    // An empty name means there is no primary list to reset. If the primary list is on another tab
    // than FOnglet, a call with true resets it and a call with false leaves it alone.
    const QString onglet = F.OngletListePrimaire ? F.OngletListePrimaire() : QString();
    // The radio buttons refresh the page's own list only; the boxes any primary list.
    const bool reinitialiser = ARafraichirOccupation ? !onglet.isEmpty() : !onglet.isEmpty() && onglet == FOnglet;
    if (reinitialiser && F.ReinitialiserListePrimaire)
        F.ReinitialiserListePrimaire();
    // The current display is refreshed only for the check boxes, and only while its identifier is
    // OCCUPATION.
    if (ARafraichirOccupation && F.IdentifiantAffichage && F.IdentifiantAffichage() == u"OCCUPATION"
        && F.RafraichirAffichageCourant)
        F.RafraichirAffichageCourant();
}

// Tag 1 stands for the total rate and any other value for the partial one. With the total rate in
// force, tag 2 gives totale = false, which differs and is stored; tag 1 returns at once and spares
// a recalculation.
void TPageParametresListe::RadioBtnOccupationClick(int ATag)
{
    const bool totale = ATag == 1;
    if (totale == F.Parametres->OccupationTotale())
        return;
    F.Parametres->SetOccupationTotale(totale);
    ApresOccupation(false);
}

void TPageParametresListe::CheckBoxOccupationJoursFeriesClick()
{
    const bool valeur = CheckBoxOccupationJoursFeries->Checked();
    if (valeur == F.Parametres->OccupationCompterJoursFeries())
        return;
    // Stored before ApresOccupation, so that the recalculation starts with the new value in place.
    F.Parametres->SetOccupationCompterJoursFeries(valeur);
    ApresOccupation(true);
}

// Reads the optional box, so it may be called only on a page built with AAvecCoursNonPlaces true.
void TPageParametresListe::CheckBoxOccupationCoursNonPlacesClick()
{
    const bool valeur = CheckBoxOccupationCoursNonPlaces->Checked();
    if (valeur == F.Parametres->OccupationCompterCoursNonPlaces())
        return;
    F.Parametres->SetOccupationCompterCoursNonPlaces(valeur);
    ApresOccupation(true);
}

} // namespace orv
