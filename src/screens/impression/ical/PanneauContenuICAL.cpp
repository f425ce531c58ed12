/*
 * Builds the page's widgets once, then keeps two values in step with them: the course rendering
 * and the related-course filter. SetGenre and LireReglages change only the values, so the widgets
 * show them after Construire. From then on each click carries the widgets back into the values,
 * and EcrireReglages stores the values without looking at the widgets.
 */
#include "screens/impression/ical/PanneauContenuICAL.h"

#include "screens/impression/ical/ContenusEmploi.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/composants/SXSkinTreeControl.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "core/proprietes/Proprietes.h"
#include "printing/communs/ImpChoixRenduClient.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QLabel>

namespace orv {

namespace {

using G = TypeGenreRessourceGrilleImp;

// Leaves exactly one space on each side, whatever the translation brings: "Format" and "  Format"
// both give " Format ".
QString Cadre(const QString& ATexte)
{
    return QLatin1Char(' ') + ATexte.trimmed() + QLatin1Char(' ');
}

// The related-course boxes, in the order of their options: their caption key and default, under which label (0 diploma, 1 TD,
// 2 option, 3 grouping).
struct TCaseFiltre
{
    const char16_t* Cle;
    const char* Defaut;
    int Groupe;
};

// A row's index is both its place in CasesFiltre and its distance from impAvecClassePourClasse, so
// the rows must follow the options' order. They must also be grouped by rising Groupe: the
// constructor walks them once with an index that never goes back, and a row out of place would
// stop it, leaving the later boxes null.
constexpr std::array<TCaseFiltre, 8> CasesFiltreICAL{{
    {u"EcrImpressionEmploiCoursDiplome", "Cours du diplôme", 0},
    {u"EcrImpressionEmploiCoursTD", "Cours des TD", 0},
    {u"EcrImpressionEmploiCoursOptions", "Cours des options", 0},
    {u"EcrImpressionEmploiCoursDiplome", "Cours du diplôme", 1},
    {u"EcrImpressionEmploiCoursPartiesLiees", "Cours des parties liées (TD et Options)", 1},
    {u"EcrImpressionEmploiCoursDiplome", "Cours du diplôme", 2},
    {u"EcrImpressionEmploiCoursPartiesLiees", "Cours des parties liées (TD et Options)", 2},
    {u"EcrImpressionEmploiCoursComposantes", "Cours des composantes", 3},
}};

// The option of the box at that place.
TypeOptionFiltreCours OptionDeCase(size_t ACase)
{
    // The inverse of CaseFiltre: box 0 is impAvecClassePourClasse and box 7 must come out as
    // impAvecComposantePourGroupe, which needs the eight options to be consecutive.
    return TypeOptionFiltreCours(size_t(impAvecClassePourClasse) + ACase);
}

} // namespace

TPanneauContenuICAL::TPanneauContenuICAL(QWidget* AParent) : QWidget(AParent)
{
    setObjectName(QStringLiteral("PanneauContenuICAL"));
    resize(756, 300);
    // release() leaves the widget to its Qt parent, which destroys it; the member is only a plain
    // pointer to it. The other controls below are made the same way.
    GBInfosDansCours = FairePossede<TSXSkinGroupBox>(this).release();
    GBInfosDansCours->setObjectName(QStringLiteral("GBInfosDansCours"));
    GBInfosDansCours->setGeometry(8, 6, 360, 288);
    GBInfosDansCours->SetCaption(
        Cadre(TxtOuDefaut(u"EcrImpressionEmploiInfosDansCours", QStringLiteral("Informations dans les cours"))));
    TreeInfos = FairePossede<TSXSkinTreeControl>(GBInfosDansCours).release();
    TreeInfos->setObjectName(QStringLiteral("TreeInfos"));
    TreeInfos->setGeometry(8, 20, 344, 260);
    TreeInfos->OnMouseUp = [this] { ClicArbre(); };

    GBCoursAImprimer = FairePossede<TSXSkinGroupBox>(this).release();
    GBCoursAImprimer->setObjectName(QStringLiteral("GBCoursAImprimer"));
    GBCoursAImprimer->setGeometry(376, 6, 372, 288);
    GBCoursAImprimer->SetCaption(Cadre(
        TxtOuDefaut(u"EcrImpressionEmploiCoursAImprimer", QStringLiteral("Cours à imprimer selon la sélection"))));
    const std::array<std::pair<const char16_t*, const char*>, 4> labels{{
        {u"EcrImpressionEmploiPourDiplome", "Pour un diplôme :"},
        {u"EcrImpressionEmploiPourTD", "Pour un TD :"},
        {u"EcrImpressionEmploiPourOption", "Pour une option :"},
        {u"EcrImpressionEmploiPourRegroupement", "Pour un regroupement :"},
    }};
    std::array<QLabel*, 4> etiquettes{};
    // A label or a box takes 20 pixels and a group ends with 6 more. The first label is at 22 with
    // boxes at 42, 62 and 82, so the next labels fall at 108, 174 and 240. The last box, at 260,
    // ends at 278, inside the 288 of the group box.
    int y = 22;
    size_t c = 0;
    for (int groupe = 0; groupe < 4; ++groupe) {
        etiquettes[size_t(groupe)] = new QLabel(GBCoursAImprimer);
        etiquettes[size_t(groupe)]->setGeometry(10, y, 350, 18);
        etiquettes[size_t(groupe)]->setText(
            TxtOuDefaut(labels[size_t(groupe)].first, QString::fromUtf8(labels[size_t(groupe)].second)));
        y += 20;
        for (; c < CasesFiltreICAL.size() && CasesFiltreICAL[c].Groupe == groupe; ++c) {
            auto* boite = FairePossede<TSXSkinCheckBox>(GBCoursAImprimer).release();
            boite->setObjectName(QStringLiteral("CBFiltre%1").arg(c));
            boite->setGeometry(30, y, 330, 18);
            boite->SetCaption(TxtOuDefaut(CasesFiltreICAL[c].Cle, QString::fromUtf8(CasesFiltreICAL[c].Defaut)));
            // Which box was clicked does not matter, since the filter is recomputed from all of
            // them.
            boite->OnClick = [this](TSXCustomCBRB&) { ClicFiltre(); };
            CasesFiltre[c] = boite;
            y += 20;
        }
        y += 6;
    }
    LabelPourDiplome = etiquettes[0];
    LabelPourTD = etiquettes[1];
    LabelPourOption = etiquettes[2];
    LabelPourRegroupement = etiquettes[3];
    LabelPourDiplome->setObjectName(QStringLiteral("LabelPourDiplome"));
    LabelPourTD->setObjectName(QStringLiteral("LabelPourTD"));
    LabelPourOption->setObjectName(QStringLiteral("LabelPourOption"));
    LabelPourRegroupement->setObjectName(QStringLiteral("LabelPourRegroupement"));
}

TPanneauContenuICAL::~TPanneauContenuICAL()
{
    // The tree is a child widget, destroyed by the QWidget base after this class's members.
    // Without its handler it can no longer call ClicArbre on a rendering that is already gone.
    TreeInfos->OnMouseUp = nullptr;
}

void TPanneauContenuICAL::SetGenre(TypeGenreRessourceGrilleImp AGenre)
{
    FGenre = AGenre;
    // Starting from a fresh rendering undoes what an earlier kind switched off: going from
    // teachers to rooms, the teacher returns to its default and only the room is turned off.
    FRenduCours = TRenduCoursOV();
    FFiltreCours = FiltreCoursParDefaut;
    switch (AGenre) {
    case G::ProfesseurImp: FRenduCours.Enseignant.SetActif(false); break;
    case G::ClasseImp:
    case G::EleveImp: FRenduCours.Diplome.SetActif(false); break;
    case G::SalleImp: FRenduCours.Salle.SetActif(false); break;
    default: break;
    }
}

void TPanneauContenuICAL::LireReglages(const TProprietes& AProps)
{
    try {
        FRenduCours.LireProps(AProps);
    } catch (const EExceptionPropriete&) {
        // Settings of another version: what was read stays.
    }
    // Outside the first try, so a rendering that could not be read does not prevent the filter
    // from being read.
    FFiltreCours = FiltreCoursParDefaut;
    const QString cle = QStringLiteral("FiltreCours");
    if (!AProps.ProprieteExiste(cle))
        return;
    try {
        const TypeByteSet lu = AProps.GetAvecException(cle).EnSet();
        // The low byte comes first: stored bytes 0x08 and 0x01 give 0x0108.
        FFiltreCours = TypeOptionsFiltreCours(lu.Octets[0] | (uint32_t(lu.Octets[1]) << 8));
    } catch (const EExceptionPropriete&) {
        FFiltreCours = FiltreCoursParDefaut;
    }
}

void TPanneauContenuICAL::EcrireReglages(TProprietes& AProps) const
{
    FRenduCours.EcrireProps(AProps);
    // Same byte order as LireReglages; changing one side alone would misread the settings already
    // stored.
    const uint8_t octets[2] = {uint8_t(FFiltreCours & 0xFF), uint8_t(FFiltreCours >> 8)};
    AProps.AffecterSet(QStringLiteral("FiltreCours"), octets, 2);
}

void TPanneauContenuICAL::Construire(bool AAvecSites)
{
    // A content registers once with its caption: the captions of the kind need a new choice.
    FChoixRendu = FairePossede<TImpChoixRenduClient>(TreeInfos);
    TImpChoixRenduClient& choix = *FChoixRendu;
    // The order matters: the contents are added for the kind, the tree is then deployed from them,
    // and its nodes are set from the rendering last, once they exist.
    AjouterContenusEmploi(choix, FGenre, true, AAvecSites);
    choix.DeployerTree(FRenduCours);
    TreeInfos->FullExpand();
    choix.InitialiserTreeSelonRendu(FRenduCours);

    // All the boxes are set, even when their group is about to be hidden, because ClicFiltre reads
    // hidden boxes too.
    for (size_t c = 0; c < CasesFiltre.size(); ++c)
        CasesFiltre[c]->InitialiserChecked(ContientImp(FFiltreCours, OptionDeCase(c)));
    const bool promotion = FGenre == G::ClasseImp;
    GBCoursAImprimer->setVisible(promotion);
    // The grouping's part only for the grouping kind, which the list does not offer.
    const bool regroupement = FGenre == G::GroupeImp;
    LabelPourRegroupement->setVisible(regroupement);
    CaseFiltre(impAvecComposantePourGroupe)->setVisible(regroupement);
}

void TPanneauContenuICAL::ClicArbre()
{
    // There is no choice object before the first Construire, and a click on the still empty tree
    // then changes nothing.
    if (FChoixRendu)
        FChoixRendu->InitialiserRenduSelonTree(FRenduCours);
}

void TPanneauContenuICAL::ClicFiltre()
{
    // Starting from zero makes an unticked box clear its option; with no box ticked the filter is
    // empty, not the default.
    TypeOptionsFiltreCours filtre = 0;
    for (size_t c = 0; c < CasesFiltre.size(); ++c)
        if (CasesFiltre[c]->Checked())
            filtre = TypeOptionsFiltreCours(filtre | BitEnsembleImp(OptionDeCase(c)));
    FFiltreCours = filtre;
}

} // namespace orv
