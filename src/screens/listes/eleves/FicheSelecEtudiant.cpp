/*
 * Lets the user pick students from a filtered list and assign them to one or more target
 * promotions at a chosen date. AffecterEtudiantsAuxPromotions builds the frame, runs it around a
 * selection box and hands back the date. The date field, the check box and the two combos all lead
 * to RemplirListeEtudiants, which rebuilds FListeEtudiantsAffiches. The box knows students only by
 * their row in that vector: RecalculerChoix gives the row count, GetTexte the cells, and
 * ValiderSelection turns chosen rows back into student numbers. Queries and changes on students go
 * through FMonde.
 */
#include "screens/listes/eleves/FicheSelecEtudiant.h"

#include "controls/calendrier/SXbsSkinDateEdit.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/selection/SXSelec.h"
#include "controls/skin/IGestionSkin.h"
#include "domain/enums/Enumerations.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"

#include <QLabel>

#include <memory>

namespace orv {

namespace {

// The frame's panels, top to bottom, and the box's columns.
struct TypeDispositionSelecEtudiant
{
    int Largeur = 403;
    int HauteurDate = 25;
    int HauteurTD = 25;
    int HauteurChoix = 23;
    // The rectangles from here on are relative to the panel that holds the widget, not to the
    // frame.
    QRect Label{3, 5, 130, 17};
    QRect DateEdit{134, 3, 95, 17};
    QRect CaseTD{12, -1, 380, 25};
    QRect ComboGenre{12, 0, 120, 17};
    QRect ComboRessources{153, 0, 240, 17};
    // One width per column shown, so the count must match the five titles and the column bound of
    // 4 in GetTexte.
    std::vector<int32_t> LargeursColonnes{150, 120, 120, 120, 120};
};

const TypeDispositionSelecEtudiant& DispositionSelecEtudiant()
{
    static const TypeDispositionSelecEtudiant d;
    return d;
}

// The resource combo's first three items: all students, those with, those without.
constexpr int PremiereRessourceCombo = 3;

} // namespace

// Builds the widgets and lays out the panels; the combos stay empty until Initialiser fills them.
// AMonde is kept by reference and must outlive the frame.
TFicheSelecEtudiant::TFicheSelecEtudiant(IMondeSelecEtudiant& AMonde, std::vector<uint32_t> APromotions, TDateTime ADate)
    : TSXDecoSelecPack(nullptr), FMonde(AMonde), FDateChangement(ADate.PartieDate()), FSelection(std::move(APromotions))
{
    const TypeDispositionSelecEtudiant& d = DispositionSelecEtudiant();
    setObjectName(QStringLiteral("FicheSelecEtudiant"));
    // Here and below, release() leaves a plain pointer in the field because the Qt parent given at
    // creation deletes the widget.
    FPanelDate = FairePossede<QWidget>(this).release();
    FPanelDate->setObjectName(QStringLiteral("PanelDate"));
    FLabelAffecter = FairePossede<QLabel>(FPanelDate).release();
    FLabelAffecter->setObjectName(QStringLiteral("LabelAffecterALaDate"));
    FLabelAffecter->setGeometry(d.Label);
    FLabelAffecter->setText(QStringLiteral("Affecter les étudiants au :"));
    FDateEdit = FairePossede<TSXbsSkinDateEdit>(FPanelDate).release();
    FDateEdit->setObjectName(QStringLiteral("DateEditChangement"));
    FDateEdit->setGeometry(d.DateEdit);
    // Set before OnDateChange is connected, so this first date cannot reach the handler while the
    // other widgets do not exist yet.
    FDateEdit->InitDate(FDateChangement);
    FDateEdit->OnDateChange = [this] { DateEditChangementChange(); };

    FPanelTD = FairePossede<QWidget>(this).release();
    FPanelTD->setObjectName(QStringLiteral("PanelUniquementTDHorsPartition"));
    FCBUniquementTD = FairePossede<TSXSkinCheckBox>(FPanelTD).release();
    FCBUniquementTD->setObjectName(QStringLiteral("CBUniquementTDHorsPartition"));
    FCBUniquementTD->setGeometry(d.CaseTD);
    FCBUniquementTD->SetCaption(QStringLiteral("Masquer les étudiants affectés à un autre TD de la partition"));
    FCBUniquementTD->InitialiserChecked(false);
    FCBUniquementTD->OnClick = [this](TSXCustomCBRB&) { CBUniquementTDHorsPartitionClick(); };

    FPanelChoix = FairePossede<QWidget>(this).release();
    FPanelChoix->setObjectName(QStringLiteral("PanelChoixRessources"));
    FCBGenre = FairePossede<TSXbsSkinComboBox>(FPanelChoix).release();
    FCBGenre->setObjectName(QStringLiteral("CBGenreRessources"));
    FCBGenre->setGeometry(d.ComboGenre);
    FCBGenre->OnChange = [this] { CBGenreRessourcesChange(); };
    FCBRessources = FairePossede<TSXbsSkinComboBox>(FPanelChoix).release();
    FCBRessources->setObjectName(QStringLiteral("CBRessources"));
    FCBRessources->setGeometry(d.ComboRessources);
    FCBRessources->OnChange = [this] { CBRessourcesChange(); };

    // The TD panel only for a single target TD; the frame is then three panels high.
    const bool td = UnSeulTD();
    FPanelTD->setVisible(td);
    // Running top of the next panel. The height ends at 25 + 23 = 48 without the TD panel and 25 +
    // 25 + 23 = 73 with it, leaving no gap when it is hidden.
    int haut = 0;
    FPanelDate->setGeometry(0, haut, d.Largeur, d.HauteurDate);
    haut += d.HauteurDate;
    if (td) {
        FPanelTD->setGeometry(0, haut, d.Largeur, d.HauteurTD);
        haut += d.HauteurTD;
    }
    FPanelChoix->setGeometry(0, haut, d.Largeur, d.HauteurChoix);
    haut += d.HauteurChoix;
    resize(d.Largeur, haut);
}

TFicheSelecEtudiant::~TFicheSelecEtudiant() = default;

bool TFicheSelecEtudiant::UnSeulTD() const
{
    // The size test comes first because front() on an empty vector is undefined.
    return FSelection.size() == 1 && FMonde.Genre(FSelection.front()) == TypeGenreRessource::TD;
}

bool TFicheSelecEtudiant::PanelTDVisible() const
{
    // isHidden() reflects only the explicit setVisible of the constructor. isVisible() would also
    // be false while the frame itself is not on screen, and the TD filter would then be ignored
    // during the first fill.
    return !FPanelTD->isHidden();
}

void TFicheSelecEtudiant::Initialiser(TSXSelec*)
{
    FListeEtudiantsAffiches.clear();
    // The genre combo must be filled first, since RemplirCBRessources reads its index to choose
    // between classes and groups.
    RemplirCBGenreRessources();
    RemplirCBRessources();
    FDateEdit->InitDate(FDateChangement);
}

void TFicheSelecEtudiant::RemplirCBGenreRessources()
{
    FCBGenre->InitClear();
    // The order matters: index 0 is classes and index 1 is groups, which the tests on ItemIndex()
    // == 1 rely on.
    FCBGenre->InitAddStrComboBox(Txt_(u"SupAffEleveClasses"));
    FCBGenre->InitAddStrComboBox(Txt_(u"SupConstGroupes1"));
    FCBGenre->InitIndex(0);
    FDernierGenre = 0;
}

void TFicheSelecEtudiant::RemplirCBRessources()
{
    const bool groupes = FCBGenre->ItemIndex() == 1;
    FCBRessources->InitClear();
    FListeRessourcesCombo.clear();
    FCBRessources->InitAddStrComboBox(Txt_(u"SupAffEleveTousLesEleves"));
    FCBRessources->InitAddStrComboBox(groupes ? Txt_(u"SupAffEleveTousLesGroupes") : Txt_(u"SupAffEleveToutesLesClasses"));
    FCBRessources->InitAddStrComboBox(groupes ? Txt_(u"SupAffEleveLesElevesSansGroupes")
                                              : Txt_(u"SupAffEleveLesElevesSansClasses"));
    // A single target class is not offered as the source of its own students.
    const bool uneClasse = FSelection.size() == 1 && FMonde.Genre(FSelection.front()) == TypeGenreRessource::Classe;
    for (const auto& [numero, nom] : FMonde.Ressources(groupes)) {
        // Skipping both the number and the name keeps the two lists in step: combo item i stands
        // for FListeRessourcesCombo[i - 3], so item 5 is entry 2.
        if (!groupes && uneClasse && numero == FSelection.front())
            continue;
        FListeRessourcesCombo.push_back(numero);
        FCBRessources->InitAddStrComboBox(nom);
    }
    if (FCBRessources->count() > 0)
        FCBRessources->InitIndex(0);
    // No item has index -1, so the call below always sees a change and refills the students.
    // Otherwise, going from classes to groups with item 0 selected both times would keep the old
    // list.
    FDerniereRessource = -1;
    CBRessourcesChange();
}

void TFicheSelecEtudiant::RemplirListeEtudiants()
{
    const bool groupes = FCBGenre->ItemIndex() == 1;
    const int item = FCBRessources->ItemIndex();
    const TDateTime d = FDateChangement;
    // Stays empty if no combo item is selected, which gives an empty list.
    std::vector<uint32_t> candidats;
    if (item == 0)
        candidats = FMonde.TousLesEleves();
    else if (item == 1)
        candidats = FMonde.ElevesAvec(groupes, d);
    else if (item == 2)
        candidats = FMonde.ElevesSans(groupes, d);
    else if (item >= PremiereRessourceCombo && size_t(item - PremiereRessourceCombo) < FListeRessourcesCombo.size())
        candidats = FMonde.ElevesDeRessource(FListeRessourcesCombo[size_t(item - PremiereRessourceCombo)], d);
    const bool horsPartition = PanelTDVisible() && FCBUniquementTD->Checked();
    std::set<uint32_t> gardes;
    for (const uint32_t e : candidats) {
        // A student is dropped only when already in every target. With targets A and B, one who is
        // in A alone is still offered.
        if (FMonde.PresentDansToutes(e, FSelection, d))
            continue;
        // front() has an element here, because the panel is shown only when FSelection holds
        // exactly one TD.
        if (horsPartition && FMonde.PresentDansLaPartitionDuTD(e, FSelection.front(), d))
            continue;
        gardes.insert(e);
    }
    FListeEtudiantsAffiches = FMonde.TrierEleves(gardes);
    if (Selec())
        MettreAJour(false);
}

void TFicheSelecEtudiant::DateEditChangementChange()
{
    const TDateTime date = FDateEdit->Date().PartieDate();
    // Rejects an empty or negative date, and a report of the date already in use, which would
    // reset the user's selection for nothing.
    if (date.Valeur() <= 0 || date == FDateChangement)
        return;
    FDateChangement = date;
    // Raised before the refill because RemplirListeEtudiants ends by refreshing the box, and
    // RecalculerChoix needs the flag to drop the old rows.
    FReinitialiserSelection = true;
    RemplirListeEtudiants();
}

void TFicheSelecEtudiant::CBGenreRessourcesChange()
{
    if (FCBGenre->ItemIndex() == FDernierGenre)
        return;
    FDernierGenre = FCBGenre->ItemIndex();
    FReinitialiserSelection = true;
    // Refills the students as well, through CBRessourcesChange.
    RemplirCBRessources();
}

void TFicheSelecEtudiant::CBRessourcesChange()
{
    if (FCBRessources->ItemIndex() == FDerniereRessource)
        return;
    FDerniereRessource = FCBRessources->ItemIndex();
    FReinitialiserSelection = true;
    RemplirListeEtudiants();
}

void TFicheSelecEtudiant::CBUniquementTDHorsPartitionClick()
{
    FReinitialiserSelection = true;
    RemplirListeEtudiants();
}

bool TFicheSelecEtudiant::RecalculerChoix(TSXSelec*, TTableauEntiers& ASelectionPlus, TTableauEntiers& ASelectionMoins,
                                          int32_t& ANbChoix, bool)
{
    ANbChoix = int32_t(FListeEtudiantsAffiches.size());
    // Selected rows are positions in the previous list; after a refill, row 4 may be another
    // student. The flag serves once, so a refresh without a refill keeps the selection.
    if (FReinitialiserSelection) {
        ASelectionPlus.clear();
        ASelectionMoins.clear();
    }
    FReinitialiserSelection = false;
    // The box stays open with no row too: the user may choose another date or resource.
    return false;
}

QString TFicheSelecEtudiant::GetTexte(TSXSelec*, int32_t ACol, int32_t ARow, bool, QFont&, int32_t&, QRect&, uint32_t&,
                                      int32_t)
{
    // Row -1 is the header; student rows start at 0. Cell texts are asked for at the chosen date.
    if (ARow == -1) {
        static const char16_t* const titres[] = {u"SupConstNom", u"SupConstClasse", u"SupConstParties",
                                                 u"SupConstOptions1", u"SupConstGroupes1"};
        return ACol >= 0 && ACol < 5 ? Txt_(titres[ACol]) : QString();
    }
    if (ARow < 0 || size_t(ARow) >= FListeEtudiantsAffiches.size() || ACol < 0 || ACol > 4)
        return {};
    return FMonde.Texte(FListeEtudiantsAffiches[size_t(ARow)], ACol, FDateChangement);
}

bool TFicheSelecEtudiant::ValiderSelection(TSXSelec*, const TTableauEntiers& ASelectionPlus, const TTableauEntiers&)
{
    // Rows are turned into student numbers before anything is assigned, and rows outside the list
    // are ignored.
    std::set<uint32_t> eleves;
    for (const int32_t r : ASelectionPlus)
        if (r >= 0 && size_t(r) < FListeEtudiantsAffiches.size())
            eleves.insert(FListeEtudiantsAffiches[size_t(r)]);
    if (eleves.empty())
        return true;
    // The lambda works on eleves by reference, so AvecPatience has to run it before returning.
    FMonde.AvecPatience([&] {
        // Those no target promotion can take, and those the service refused, are counted in one
        // message; the others stay assigned and are selected in the list.
        uint32_t impossibles = FMonde.FiltrerAffectables(eleves, FSelection, FDateChangement);
        // Tested again because the filter may have emptied the set. For example, with 10 chosen, 2
        // filtered out and 1 of the remaining 8 refused, 7 are selected and the message says 2 +
        // (8 - 7) = 3.
        if (!eleves.empty()) {
            const std::vector<uint32_t> aAffecter(eleves.begin(), eleves.end());
            const std::set<uint32_t> refuses = FMonde.Affecter(aAffecter, FSelection, FDateChangement);
            std::vector<uint32_t> affectes;
            for (const uint32_t e : aAffecter)
                if (!refuses.count(e))
                    affectes.push_back(e);
            impossibles += uint32_t(aAffecter.size() - affectes.size());
            if (!affectes.empty())
                FMonde.SelectionnerEleves(affectes);
        }
        if (impossibles > 0)
            FMonde.Informer(Txt_(u"SupAffEleveAffectationImpossible").arg(impossibles));
    });
    // True even when some students were refused; the message is the only report of them.
    return true;
}

// ADate goes in as the proposed date and comes out as the last date accepted in the frame,
// whatever the box's result.
bool AffecterEtudiantsAuxPromotions(IMondeSelecEtudiant& AMonde, const std::vector<uint32_t>& APromotions,
                                    TDateTime& ADate)
{
    TFicheSelecEtudiant frame(AMonde, APromotions, ADate);
    int32_t resultat = 0;
    {
        // The inner block destroys the box before the frame it uses, and skin is declared first so
        // that it is still held while the box is destroyed.
        const IPtr<IGestionSkin> skin = DonnerGestionSkin();
        TSXSelec boite(nullptr, QRect(), skin ? skin->GetSkinDataParDefaut() : nullptr, Txt_(u"SupConstMajEtudiants"));
        boite.SetLargeursColonnes(DispositionSelecEtudiant().LargeursColonnes);
        resultat = frame.ExecuterDeco(&boite,
                                      {TypeOptionSelec::cSelecModale, TypeOptionSelec::cSelecAvecMultiSelection,
                                       TypeOptionSelec::cSelecResterSurPerteFocus, TypeOptionSelec::cSelecResizeable},
                                      false, Qt::AlignTop);
    }
    ADate = frame.DateChangement();
    return resultat == SelecResultatOk;
}

} // namespace orv
