/*
 * Lets the user choose which recipients a mailing or a set of labels goes to, and keeps that
 * choice in FChoixFiltre. The constructor builds the radio buttons and wires their clicks; Init
 * then takes the data, lays the frame out for FMode, which it reads but does not set, and picks
 * the first filter that can be used. Titles, captions and the descriptive text all come from the
 * counts held by FDonnees. After that each click updates FChoixFiltre and ends in Actualiser,
 * which calls the host's callback.
 */
#include "screens/messagerie/email/FrameChoixDestinataires.h"

#include "controls/cases/SXSkinRadioButton.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/dialogues/ControleNomme.h"

#include <QLabel>
#include <QStringList>

namespace orv {

namespace {

using M = TFrameChoixDestinataires::TMode;
using F = TypeFiltresPublipostage;

constexpr int LargeurChoix = 420;
constexpr int MargeChoix = 8;
constexpr int HauteurLigneChoix = 20;
// The constructor derives the filter panel's height from this value, so changing it also changes
// the room left for LabelDescriptif.
constexpr int HauteurGroupe = 130;
// What the panel of the three filters loses without its description.
constexpr int HauteurDescriptif = 15;

// The object is created through its owning handle, then released: callers receive a plain pointer
// and must not delete it themselves. AGeometrie is relative to AParent, not to the frame.
TSXSkinRadioButton* Radio(QWidget* AParent, const char* ANom, const QRect& AGeometrie)
{
    auto* r = FairePossede<TSXSkinRadioButton>(AParent).release();
    r->setObjectName(QString::fromLatin1(ANom));
    r->setGeometry(AGeometrie);
    return r;
}

// Puts the count in brackets after the label: "affichées" and 12 give "affichées (12)". A count of
// 0 is shown as well.
QString Compte(const QString& ALibelle, uint32_t ANombre)
{
    return QStringLiteral("%1 (%2)").arg(ALibelle).arg(ANombre);
}

} // namespace

// The genre decides the mode; the tab and the display matter for classes and rooms alone.
// GL_Classe with display "INTERVENANT" gives eModeDiplomeIntervenant on tab "CLASSES", but
// eModeDiplome on another tab. Both strings are compared exactly, case included. A genre without a
// case gives eModeAucun, and eModeDemandeReservation is not reachable from here.
TFrameChoixDestinataires::TMode TFrameChoixDestinataires::ModeDeListe(TypeGenreListe AGenre, QStringView AOnglet,
                                                                      QStringView AAffichage)
{
    const bool intervenants = AAffichage == u"INTERVENANT";
    switch (AGenre) {
    case TypeGenreListe::GL_Professeur: return TMode::eModeProfesseur;
    case TypeGenreListe::GL_Classe:
        return intervenants && AOnglet == u"CLASSES" ? TMode::eModeDiplomeIntervenant : TMode::eModeDiplome;
    case TypeGenreListe::GL_Eleve: return TMode::eModeEleve;
    case TypeGenreListe::GL_Groupe: return TMode::eModeRegroupement;
    case TypeGenreListe::GL_Salle:
        return intervenants && AOnglet == u"SALLES" ? TMode::eModeSalleIntervenant : TMode::eModeSalle;
    case TypeGenreListe::GL_AbsenceEleve:
    case TypeGenreListe::GL_GrilleAbsence: return TMode::eModeAbsenceEleve;
    case TypeGenreListe::GL_Parents: return TMode::eModeParent;
    default: return TMode::eModeAucun;
    }
}

TFrameChoixDestinataires::TFrameChoixDestinataires(QWidget* AParent) : TSXSkinFrame(AParent)
{
    setObjectName(QStringLiteral("FrameChoixDestinataires"));
    GroupBoxDestinataire = ControleNomme<TSXSkinGroupBox>(this, "GroupBoxDestinataire");
    GroupBoxDestinataire->setGeometry(0, 0, LargeurChoix, HauteurGroupe);
    const int largeur = LargeurChoix - 2 * MargeChoix;
    // The upper pair belongs to the group box and the three filters to the inner panel, so a
    // button of each set can be checked together: Init checks RadioButtonRessource and a filter at
    // once.
    RadioButtonSelectionEtudiants =
        Radio(GroupBoxDestinataire, "RadioButtonSelectionEtudiants", QRect(MargeChoix, 18, largeur, HauteurLigneChoix));
    RadioButtonRessource = Radio(GroupBoxDestinataire, "RadioButtonRessource",
                                 QRect(MargeChoix, 18 + HauteurLigneChoix, largeur, HauteurLigneChoix));
    PanelSElExtTous = ControleNomme<QWidget>(GroupBoxDestinataire, "PanelSElExtTous");
    // The panel starts below the two upper rows, at 18 + 2 * 20 = 58, and gets 130 - 18 - 40 - 4 =
    // 68 of height, which leaves 4 under it.
    PanelSElExtTous->setGeometry(MargeChoix, 18 + 2 * HauteurLigneChoix, largeur, HauteurGroupe - 18 - 2 * HauteurLigneChoix - 4);
    // Integer division: 404 / 3 gives 134, so the three filters start at 16, 150 and 284 inside
    // the panel.
    const int tiers = largeur / 3;
    RadioButtonSelection = Radio(PanelSElExtTous, "RadioButtonSelection", QRect(2 * MargeChoix, 0, tiers, HauteurLigneChoix));
    RadioButtonExtraction =
        Radio(PanelSElExtTous, "RadioButtonExtraction", QRect(2 * MargeChoix + tiers, 0, tiers, HauteurLigneChoix));
    RadioButtonTout = Radio(PanelSElExtTous, "RadioButtonTout", QRect(2 * MargeChoix + 2 * tiers, 0, tiers, HauteurLigneChoix));
    LabelDescriptif = ControleNomme<QLabel>(PanelSElExtTous, "LabelDescriptif");
    LabelDescriptif->setGeometry(2 * MargeChoix, HauteurLigneChoix + 4, largeur - 2 * MargeChoix, HauteurDescriptif + 10);
    for (TSXSkinRadioButton* r : {RadioButtonSelection, RadioButtonExtraction, RadioButtonTout}) {
        // One handler serves the three filters; ClickFiltre tells them apart by the address of the
        // button it receives.
        r->OnClick = [this](TSXCustomCBRB& ABouton) { ClickFiltre(ABouton); };
    }
    RadioButtonSelectionEtudiants->OnClick = [this](TSXCustomCBRB&) { ClickSelectionEtudiants(); };
    RadioButtonRessource->OnClick = [this](TSXCustomCBRB&) { ClickRessource(); };
    resize(LargeurChoix, HauteurGroupe);
}

// In these modes the list holds resources (groups, classes, rooms) and not persons. The captions
// then count resources through GetRepartitionTotal, and LabelDescriptif spells out the persons
// behind them.
bool TFrameChoixDestinataires::EstModeRessources() const
{
    return FMode == M::eModeRegroupement || FMode == M::eModeDiplome || FMode == M::eModeDiplomeIntervenant ||
           FMode == M::eModeSalleIntervenant;
}

// A subset of EstModeRessources: the two modes whose descriptive text counts "intervenants"
// instead of students.
bool TFrameChoixDestinataires::EstModeIntervenants() const
{
    return FMode == M::eModeDiplomeIntervenant || FMode == M::eModeSalleIntervenant;
}

// True when persons are selected in the display itself, apart from the three list filters. Without
// data it is false, so callers that got true may use FDonnees without testing it again.
bool TFrameChoixDestinataires::AvecSelectionAffichage() const
{
    return FDonnees && FDonnees->GetNombreDestinataires(F::eAffSelection) > 0;
}

// A filter can be chosen if it has somebody to reach: with FQueEnvoiEmails at least one recipient
// with an e-mail address, otherwise at least one recipient. RadioButtonTout goes by the number of
// recipients in both cases. With AActiver false, or no data, all three are disabled.
void TFrameChoixDestinataires::ActiverFiltres(bool AActiver)
{
    const auto possible = [&](F AFiltre) {
        if (!AActiver || !FDonnees) {
            return false;
        }
        return FQueEnvoiEmails ? FDonnees->AuMoinsUnDestinatairesAvecEmail(AFiltre)
                               : FDonnees->GetNombreDestinataires(AFiltre) > 0;
    };
    RadioButtonSelection->setEnabled(possible(F::eListeSelection));
    RadioButtonExtraction->setEnabled(possible(F::eListeExtraction));
    RadioButtonTout->setEnabled(AActiver && FDonnees && FDonnees->GetNombreDestinataires(F::eListeTout) > 0);
}

// Builds the group box title, worded for labels or for a mailing. An empty result means that the
// mode has no title, and the callers then keep the caption already there. In the resource modes a
// display selection shortens the title to the persons alone, since they are no longer reached only
// through their resources.
QString TFrameChoixDestinataires::TitreDuMode(bool AEtiquettes) const
{
    const bool composantes = FDonnees && FDonnees->AvecComposantes();
    const QString envoi = AEtiquettes ? QStringLiteral("Etiquettes des ") : QStringLiteral("Envoi aux ");
    const QString etudiants = QStringLiteral("étudiants");
    switch (FMode) {
    case M::eModeProfesseur:
        return AEtiquettes ? QStringLiteral("Etiquettes des enseignants ...")
                           : Txt_(u"FrameChoixDestinatairesEnvoiAuxEnseignants");
    case M::eModeEleve:
        return AEtiquettes ? QStringLiteral("Etiquettes des étudiants ...")
                           : Txt_(u"FrameChoixDestinatairesEnvoiAuxEtudiants");
    case M::eModeSalle:
        return AEtiquettes ? QStringLiteral("Etiquettes des responsables des salles ...")
                           : Txt_(u"FrameChoixDestinatairesEnvoiAuxResponsablesDeSalle");
    case M::eModeDemandeReservation:
        return AEtiquettes ? QString()
                           : QStringLiteral("Envoi aux demandeurs à l'origine des demandes de réservation ...");
    case M::eModeAbsenceEleve:
        return envoi + QStringLiteral("étudiants et/ou parents destinataires des absences ...");
    case M::eModeParent: return envoi + QStringLiteral("parents ...");
    case M::eModeRegroupement:
        if (AvecSelectionAffichage()) {
            return envoi + etudiants + QStringLiteral(" ...");
        }
        return envoi + QStringLiteral("étudiants des regroupements") +
               (composantes ? QStringLiteral(", promotions, TD, options ...") : QStringLiteral(" ..."));
    case M::eModeDiplome:
        if (AvecSelectionAffichage()) {
            return envoi + etudiants + QStringLiteral(" ...");
        }
        // For a mailing with components this reads "Envoi aux étudiants des promotions, TD,
        // options ..."; without them, "Envoi aux étudiants des promotions ...".
        return envoi + QStringLiteral("étudiants des promotions") +
               (composantes ? QStringLiteral(", TD, options ...") : QStringLiteral(" ..."));
    case M::eModeDiplomeIntervenant:
        if (AvecSelectionAffichage()) {
            return envoi + QStringLiteral("intervenants ...");
        }
        return envoi + QStringLiteral("intervenants des promotions") +
               (composantes ? QStringLiteral(", TD, options ...") : QStringLiteral(" ..."));
    case M::eModeSalleIntervenant:
        if (AvecSelectionAffichage()) {
            return envoi + QStringLiteral("intervenants ...");
        }
        return envoi + QStringLiteral("intervenants des salles ...");
    default: return {};
    }
}

void TFrameChoixDestinataires::ActualiserTitre()
{
    const QString titre = TitreDuMode(false);
    if (!titre.isEmpty()) {
        GroupBoxDestinataire->SetCaption(QLatin1Char(' ') + titre + QLatin1Char(' '));
    }
}

// Label counterpart of the method above. Here eModeDemandeReservation has no title either, so its
// caption is left as it is.
void TFrameChoixDestinatairesEtiquette::ActualiserTitre()
{
    const QString titre = TitreDuMode(true);
    if (!titre.isEmpty()) {
        GroupBoxDestinataire->SetCaption(QLatin1Char(' ') + titre + QLatin1Char(' '));
    }
}

// Lists the resources under a filter, then the persons they hold. With 2 groups, 1 class, no TD
// and 30 students the text has the form "2 groups, 1 class (30 students)", in the dictionary's
// words. AFiltre is an int for the GetRepartition calls and is cast back to the enum for the count
// of persons.
QString TFrameChoixDestinataires::TexteRepartition(int AFiltre) const
{
    if (!FDonnees) {
        return {};
    }
    QStringList parties;
    if (FDonnees->AvecComposantes()) {
        const auto partie = [&](uint32_t ANombre, QStringView AUn, QStringView APlusieurs) {
            // Kinds with a count of 0 are left out, so no empty part reaches the join.
            if (ANombre > 0) {
                parties.push_back(QStringLiteral("%1 %2").arg(ANombre).arg(Txt_(ANombre == 1 ? AUn : APlusieurs)));
            }
        };
        partie(FDonnees->GetRepartitionGroupes(AFiltre), u"SupConstRegroupement", u"SupConstRegroupements");
        partie(FDonnees->GetRepartitionClasses(AFiltre), u"SupConstPromotionMin", u"SupConstDiplomes1");
        partie(FDonnees->GetRepartitionTDs(AFiltre), u"SupConstTd2", u"SupConstTd2");
        partie(FDonnees->GetRepartitionOptions(AFiltre), u"SupConstOption2", u"SupConstOptions2");
    }
    // Brackets go round the persons only when resources precede them. The flag is kept because the
    // closing bracket, added at the end, must match the opening one.
    const bool avecParties = !parties.isEmpty();
    QString texte = parties.join(QStringLiteral(", "));
    texte += avecParties ? QStringLiteral(" (") : QStringLiteral(" ");
    const uint32_t n = FDonnees->GetNombreDestinataires(static_cast<F>(AFiltre));
    if (EstModeIntervenants()) {
        texte += n == 0 ? Txt_(u"EcrEnvoiMailAucunIntervenant")
                        : QStringLiteral("%1 %2").arg(n).arg(Txt_(n == 1 ? u"FrameChoixDestinatairesUnIntervenant"
                                                                          : u"FrameChoixDestinatairesPlusieursIntervenants"));
    } else {
        texte += n == 0 ? Txt_(u"FrameChoixDestinatairesAucunEtudiant")
                        : QStringLiteral("%1 %2").arg(n).arg(
                              Txt_(n == 1 ? u"SupConstEtudiant" : u"FrameChoixDestinatairesPlusieursEtudiants"));
    }
    if (avecParties) {
        texte += QLatin1Char(')');
    }
    return texte;
}

// FMode must be set before this call, as the layout, title and captions all depend on it. The data
// is kept by pointer and read again at each click, so it must outlive the use of the frame. The
// callback is stored but not called here: a host that needs the initial choice has to read it
// after Init.
void TFrameChoixDestinataires::Init(const TDonneesPublipostage* ADonneesPublipostage,
                                    std::function<void()> AProcActualiserFiche, bool AQueEnvoiEmails)
{
    FDonnees = ADonneesPublipostage;
    FProcActualiserFiche = std::move(AProcActualiserFiche);
    FQueEnvoiEmails = AQueEnvoiEmails;
    // The first test is a range over TMode, so it depends on the order of the enumerators: a mode
    // inserted between eModeProfesseur and eModeDemandeReservation gets its filters enabled too.
    const bool filtres = (FMode >= M::eModeProfesseur && FMode <= M::eModeDemandeReservation) ||
                         FMode == M::eModeAbsenceEleve || FMode == M::eModeParent;
    // Must come after the three fields are stored, which it reads, and before the search for the
    // button to check, which relies on isEnabled().
    ActiverFiltres(filtres);
    ActualiserTitre();
    FHauteurReductionFrame = 0;
    const bool absences = FMode == M::eModeAbsenceEleve;
    switch (FMode) {
    case M::eModeProfesseur:
    case M::eModeEleve:
    case M::eModeParent:
    case M::eModeSalle:
    case M::eModeDemandeReservation:
    case M::eModeAbsenceEleve:
        // These modes list persons directly, so there is no choice between persons and resources
        // and nothing to break down: the upper pair and the description are hidden.
        RadioButtonSelectionEtudiants->hide();
        RadioButtonRessource->hide();
        LabelDescriptif->hide();
        PanelSElExtTous->resize(PanelSElExtTous->width(), PanelSElExtTous->height() - HauteurDescriptif);
        FHauteurReductionFrame = 55;
        if (absences) {
            // Absences have no extraction choice: RadioButtonTout takes the place of the hidden
            // button so that no gap remains in the row.
            RadioButtonTout->move(RadioButtonExtraction->pos());
            RadioButtonExtraction->hide();
        }
        break;
    case M::eModeRegroupement:
    case M::eModeDiplome:
    case M::eModeDiplomeIntervenant:
    case M::eModeSalleIntervenant:
        // The upper pair is useful only when there is a display selection to set against the
        // resources. The resources are checked at first, in line with FChoixFiltre, which receives
        // one of the list filters below.
        if (AvecSelectionAffichage()) {
            const bool composantes = FDonnees->AvecComposantes();
            QString ressource;
            if (FMode == M::eModeRegroupement) {
                ressource = composantes ? QStringLiteral("... des regroupements, promotions, TD, options")
                                        : QStringLiteral("... des regroupements");
            } else if (FMode == M::eModeSalleIntervenant) {
                ressource = QStringLiteral("... des salles");
            } else {
                ressource = composantes ? QStringLiteral("... des promotions, TD, options")
                                        : QStringLiteral("... des promotions");
            }
            RadioButtonRessource->SetCaption(ressource);
            RadioButtonRessource->InitialiserChecked(true);
            RadioButtonSelectionEtudiants->SetCaption(
                QStringLiteral(" ... %1 (%2)")
                    .arg(Txt_(u"FrameChoixDestinatairesDontNomSelectionnes"))
                    .arg(FDonnees->GetNombreDestinataires(F::eAffSelection)));
            // For an e-mail mailing, a selection in which nobody has an address cannot be chosen,
            // though its count is still shown.
            RadioButtonSelectionEtudiants->setEnabled(!FQueEnvoiEmails ||
                                                      FDonnees->AuMoinsUnDestinatairesAvecEmail(F::eAffSelection));
        } else {
            RadioButtonSelectionEtudiants->hide();
            RadioButtonRessource->hide();
            FHauteurReductionFrame = 40;
        }
        break;
    default: break;
    }
    // Captions: the count of the filter, or the listed resources in the resource modes.
    const bool masculin = FMode == M::eModeProfesseur || FMode == M::eModeEleve || FMode == M::eModeParent ||
                          FMode == M::eModeRegroupement ||
                          (FMode == M::eModeDiplome && FDonnees && FDonnees->AvecComposantes());
    // Called with 0, 1 and 2 for selection, extraction and everything. The same numbers are cast
    // to the filter enum, so they must stay equal to its values for those filters.
    const auto nombre = [&](int AFiltre) -> uint32_t {
        if (!FDonnees) {
            return 0;
        }
        return EstModeRessources() ? FDonnees->GetRepartitionTotal(AFiltre)
                                   : FDonnees->GetNombreDestinataires(static_cast<F>(AFiltre));
    };
    RadioButtonSelection->SetCaption(Compte(
        Txt_(masculin ? u"FrameChoixDestinatairesSelectionnes" : u"FrameChoixDestinatairesSelectionnees"), nombre(0)));
    RadioButtonExtraction->SetCaption(
        Compte(Txt_(masculin ? u"FrameChoixDestinatairesExtraits" : u"FrameChoixDestinatairesExtraites"), nombre(1)));
    RadioButtonTout->SetCaption(Compte(absences  ? QStringLiteral("affichées")
                                       : masculin ? Txt_(u"FrameChoixDestinatairesTous")
                                                  : Txt_(u"FrameChoixDestinatairesToutes"),
                                       nombre(2)));
    // The first choice that can be made is checked.
    TSXSkinRadioButton* coche = nullptr;
    for (TSXSkinRadioButton* r : {RadioButtonSelection, RadioButtonExtraction, RadioButtonTout}) {
        // Hiding RadioButtonExtraction for absences does not disable it, so it has to be skipped
        // explicitly; otherwise a button the user cannot see could become the choice.
        if (r->isEnabled() && !(absences && r == RadioButtonExtraction)) {
            coche = r;
            break;
        }
    }
    // All three are set, so a check mark left on another filter is cleared. With no usable filter
    // none is checked, and FChoixFiltre falls to eListeTout below.
    for (TSXSkinRadioButton* r : {RadioButtonSelection, RadioButtonExtraction, RadioButtonTout}) {
        r->InitialiserChecked(r == coche);
    }
    if (coche == RadioButtonSelection) {
        FChoixFiltre = F::eListeSelection;
    } else if (coche == RadioButtonExtraction) {
        FChoixFiltre = F::eListeExtraction;
    } else {
        FChoixFiltre = F::eListeTout;
    }
    if (EstModeRessources() && coche) {
        LabelDescriptif->setText(TexteRepartition(int(FChoixFiltre)));
    }
    resize(width(), GroupBoxDestinataire->height());
}

// Records the filter and rewrites the description before Actualiser, so the host's callback finds
// both up to date. ClickRessource also calls it to replay a filter that is already checked.
void TFrameChoixDestinataires::ClickFiltre(TSXCustomCBRB& ABouton)
{
    if (&ABouton == RadioButtonSelection) {
        FChoixFiltre = F::eListeSelection;
    } else if (&ABouton == RadioButtonExtraction) {
        FChoixFiltre = F::eListeExtraction;
    } else {
        FChoixFiltre = F::eListeTout;
    }
    if (EstModeRessources()) {
        LabelDescriptif->setText(TexteRepartition(int(FChoixFiltre)));
    }
    Actualiser();
}

// Chooses the persons selected in the display. The list filters no longer apply, so they are
// disabled and the description emptied, but their check marks are not touched: ClickRessource uses
// them to find the earlier filter again.
void TFrameChoixDestinataires::ClickSelectionEtudiants()
{
    FChoixFiltre = F::eAffSelection;
    LabelDescriptif->clear();
    for (TSXSkinRadioButton* r : {RadioButtonSelection, RadioButtonExtraction, RadioButtonTout}) {
        r->setEnabled(false);
    }
    Actualiser();
}

// Returns to the resources. The filters are enabled again first, because the loop accepts only a
// button that is both checked and enabled.
void TFrameChoixDestinataires::ClickRessource()
{
    ActiverFiltres(true);
    for (TSXSkinRadioButton* r : {RadioButtonSelection, RadioButtonExtraction, RadioButtonTout}) {
        if (r->Checked() && r->isEnabled()) {
            ClickFiltre(*r);
            // ClickFiltre has already notified the host; going on to the last line would call it a
            // second time.
            return;
        }
    }
    Actualiser();
}

void TFrameChoixDestinataires::Actualiser()
{
    // Calling an empty std::function throws, so a frame without a callback simply notifies nobody.
    if (FProcActualiserFiche) {
        FProcActualiserFiche();
    }
}

} // namespace orv
