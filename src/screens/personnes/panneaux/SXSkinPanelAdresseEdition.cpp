/*
 * Builds and runs the address entry form: lines and a postcode edited in place, and lists for
 * town, département, country and province, each with its own button. The panel's strings hold the
 * values; the setters copy them to the controls silently, while user changes pass through
 * EditerChamp, ChangementCombo or ClicBoutonEdition, which store the value before calling the
 * host. ActualiserVisibilite has to run before Disposer, because the layout depends on which
 * blocks are shown. FModifInterne counts the internal changes in progress, and while it is above
 * zero a new list is stored without refilling its combo.
 */
#include "screens/personnes/panneaux/SXSkinPanelAdresseEdition.h"

#include "screens/personnes/panneaux/Messages.h"
#include "screens/personnes/panneaux/SXSkinPanelTelephone.h"
#include "screens/personnes/panneaux/TexteRogne.h"
#include "screens/personnes/panneaux/internal/ChampTexteAdresse.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/editioncellule/ToucheValidation.h"
#include "controls/mobilier/SXLabel.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "platform/rtl/Possede.h"

#include <QEvent>

#include <algorithm>
#include <memory>

namespace orv {

namespace {

// The edit panel's town and country fields are 17 characters wide; the others as in the view.
constexpr TLargeursAdresse LargeursEdition()
{
    TLargeursAdresse l;
    l.Ville = 17;
    l.Pays = 17;
    return l;
}

constexpr int MargeAdresse = 6;
constexpr int EcartLignesAdresse = 2;
constexpr int HauteurComboAdresse = 20;
constexpr int LargeurBoutonAdresse = 18;
// Room for the list's drop-down arrow.
constexpr int SupplementComboAdresse = 25;

// The internal-change flag, set for the life of a block, even when it fails.
class TModificationInterne
{
public:
    // A count is kept rather than a boolean because blocks nest: a button's handler runs at 1, and
    // a SetLigneAdresse called from it goes to 2 and back to 1, which leaves the outer block
    // marked.
    explicit TModificationInterne(int& ACompteur) : FCompteur(ACompteur) { ++FCompteur; }
    ~TModificationInterne() { --FCompteur; }
    // A copy would lower the counter a second time without having raised it.
    TModificationInterne(const TModificationInterne&) = delete;
    TModificationInterne& operator=(const TModificationInterne&) = delete;

private:
    int& FCompteur;
};

// The match is exact, case included, and the first of several equal texts wins. With Lyon and
// Paris, "Paris" gives 1 and "paris" gives -1, the index the combos take as no selection.
int IndexChoix(const TListeChoixAdresse& AListe, const QString& AValeur)
{
    const auto it = std::find_if(AListe.begin(), AListe.end(), [&](const TChoixAdresse& c) { return c.Texte == AValeur; });
    return it == AListe.end() ? -1 : int(it - AListe.begin());
}

int IndexNumero(const TListeChoixAdresse& AListe, uint32_t ANumero)
{
    // 0 means "no number", so it must not match an entry that merely has none.
    if (ANumero == 0)
        return -1;
    const auto it = std::find_if(AListe.begin(), AListe.end(), [&](const TChoixAdresse& c) { return c.Numero == ANumero; });
    return it == AListe.end() ? -1 : int(it - AListe.begin());
}

} // namespace

// The strings are prepared before the controls, which copy them as soon as they exist; visibility
// then comes before the layout that reads it.
TSXSkinPanelAdresseEdition::TSXSkinPanelAdresseEdition(QWidget* AParent)
    : TSXCustomSkinPanel(AParent), TLargeursChampsAdresse(LargeursEdition())
{
    PreparerPanneauPersonne(*this);
    const TModificationInterne interne(FModifInterne);
    // One empty string per line shown, so the address has as many entries as the user sees fields.
    for (int i = 0; i < FNbLignesAdresses; ++i)
        FStringsAdresse.append(QString());
    CreerControles();
    ActualiserVisibilite();
    Disposer();
}

TSXSkinPanelAdresseEdition::~TSXSkinPanelAdresseEdition()
{
    // The lists emptied by the destruction tell nobody.
    ++FModifInterne;
    // The combos are child widgets, deleted by the QWidget base after this class's own members are
    // gone. A change raised at that point would run ChangementCombo on a panel already destroyed,
    // so the hooks are cut here.
    for (TSXbsSkinComboBox* combo : {FComboVille, FComboDepartement, FComboPays, FComboProvince})
        combo->OnChange = nullptr;
}

// Builds the whole tree once; later changes only show, hide or move these controls. Each combo is
// created before its button, because the button's click keeps the pointer to that combo.
void TSXSkinPanelAdresseEdition::CreerControles()
{
    auto panneau = [](QWidget* AConteneur) {
        // release() leaves the ownership to the Qt parent; the pointers kept in the members do not
        // own the controls.
        auto* p = FairePossede<TSXSkinPanel>(AConteneur).release();
        PreparerPanneauPersonne(*p);
        return p;
    };
    auto libelle = [](QWidget* AConteneur, const QString& ATexte) {
        auto* l = FairePossede<TSXLabel>(AConteneur).release();
        l->setText(ATexte);
        l->adjustSize();
        return l;
    };
    auto combo = [this](QWidget* AConteneur) {
        auto* c = FairePossede<TSXbsSkinComboBox>(AConteneur).release();
        c->resize(c->width(), HauteurComboAdresse);
        // One handler serves the four lists and recognises the list by its address, through Choix
        // and Valeur.
        c->OnChange = [this, c] { ChangementCombo(*c); };
        return c;
    };
    auto bouton = [this](QWidget* AConteneur, TSXbsSkinComboBox* ACombo) {
        auto* b = FairePossede<TSXFlatBoutonImage>(AConteneur).release();
        b->resize(LargeurBoutonAdresse, HauteurComboAdresse);
        b->SetCaption(panneaux::MsgTroisPoints());
        b->OnClick = [this, ACombo] { ClicBoutonEdition(*ACombo); };
        return b;
    };
    auto champ = [this](QWidget* AConteneur, int ATag) {
        auto* c = FairePossede<TChampTexteAdresse>(AConteneur).release();
        // The Tag tells EditerChamp what the field holds: a line number counted from 1, or 0 for
        // the postcode.
        c->Tag = ATag;
        c->OnRelachement = [this](TChampTexteAdresse& AChamp) { EditerChamp(AChamp); };
        return c;
    };

    FPanelAdresse = panneau(this);
    FLabelAdresse = libelle(FPanelAdresse, panneaux::MsgAdresse());
    // All the fields are created up to the maximum, whatever the current count, so changing the
    // count never creates or deletes one.
    for (int i = 0; i < NbLignesMax; ++i)
        FLignesAdresses[size_t(i)] = champ(FPanelAdresse, i + 1);

    FPanelCodeVille = panneau(this);
    FPanelCode = panneau(FPanelCodeVille);
    FLabelCodePostal = libelle(FPanelCode, panneaux::MsgCodePostal());
    FEditCodePostal = champ(FPanelCode, 0);
    FPanelVille = panneau(FPanelCodeVille);
    FLabelVille = libelle(FPanelVille, panneaux::MsgVille());
    FComboVille = combo(FPanelVille);
    FBtnVille = bouton(FPanelVille, FComboVille);
    // The province is inside the postcode and town row, so hiding that row hides it as well, even
    // with FAvecProvince set.
    FPanelProvince = panneau(FPanelCodeVille);
    FLabelProvince = libelle(FPanelProvince, panneaux::MsgProvince());
    FComboProvince = combo(FPanelProvince);
    FBtnProvince = bouton(FPanelProvince, FComboProvince);

    FPanelDepartement = panneau(this);
    FLabelDepartement = libelle(FPanelDepartement, panneaux::MsgDepartement());
    FComboDepartement = combo(FPanelDepartement);
    FBtnDepartement = bouton(FPanelDepartement, FComboDepartement);

    FPanelPays = panneau(this);
    FLabelPays = libelle(FPanelPays, panneaux::MsgPays());
    FComboPays = combo(FPanelPays);
    FBtnPays = bouton(FPanelPays, FComboPays);
    CopierLignes();
}

// Gives the panel's own list by reference, so that a host handler can modify it in place. A combo
// that is none of the first three is taken for the province, so only the panel's own combos may be
// passed.
TListeChoixAdresse& TSXSkinPanelAdresseEdition::Choix(const TSXbsSkinComboBox& ACombo)
{
    if (&ACombo == FComboVille)
        return FStringsVille;
    if (&ACombo == FComboDepartement)
        return FStringsDepartement;
    if (&ACombo == FComboPays)
        return FStringsPays;
    return FStringsProvince;
}

// Must map the combos in the same way as Choix, because callers pair the list from one with the
// value from the other.
QString& TSXSkinPanelAdresseEdition::Valeur(const TSXbsSkinComboBox& ACombo)
{
    if (&ACombo == FComboVille)
        return FVille;
    if (&ACombo == FComboDepartement)
        return FDepartement;
    if (&ACombo == FComboPays)
        return FPays;
    return FProvince;
}

void TSXSkinPanelAdresseEdition::RemplirCombo(TSXbsSkinComboBox& ACombo, const TListeChoixAdresse& AListe,
                                               const QString& AValeur)
{
    // The Init calls fill the combo without raising its change event. Entries go in list order, an
    // order ChangementCombo and NumeroSelonListe rely on to use the combo's index directly in the
    // list. A value absent from the list leaves nothing selected but is not erased.
    ACombo.InitClear();
    for (const TChoixAdresse& c : AListe)
        ACombo.InitAddStrComboBox(c.Texte);
    ACombo.InitIndex(IndexChoix(AListe, AValeur));
}

void TSXSkinPanelAdresseEdition::CopierLignes()
{
    // Fields without a matching string are emptied: with two strings, the third field and those
    // after it become blank. Strings beyond the last field stay stored without being displayed.
    for (int i = 0; i < NbLignesMax; ++i)
        FLignesAdresses[size_t(i)]->SetTexte(i < FStringsAdresse.size() ? FStringsAdresse.at(i) : QString());
}

void TSXSkinPanelAdresseEdition::ActualiserVisibilite()
{
    FPanelAdresse->setVisible(FNbLignesAdresses > 0);
    for (int i = 0; i < NbLignesMax; ++i) {
        TChampTexteAdresse* ligne = FLignesAdresses[size_t(i)];
        ligne->setVisible(i < FNbLignesAdresses);
        // With a count of 2 the tags are 1, 2 and then -1, so a hidden field never carries a valid
        // line number.
        ligne->Tag = i < FNbLignesAdresses ? i + 1 : -1;
    }
    FPanelCodeVille->setVisible(FAvecVille);
    FPanelProvince->setVisible(FAvecProvince);
    FPanelDepartement->setVisible(FAvecDepartement);
    FPanelPays->setVisible(FAvecPays);
    // The buttons are there only while the panel is enabled, which changes the width of each list
    // block and calls for a new layout.
    for (TSXFlatBoutonImage* b : {FBtnVille, FBtnDepartement, FBtnPays, FBtnProvince})
        b->setVisible(isEnabled());
}

// Stacks the blocks from top to bottom, y being the first free row; a hidden block does not move
// y. isVisibleTo is used because isVisible is false for every child until the window itself is
// shown, and the layout must be right before that.
void TSXSkinPanelAdresseEdition::Disposer()
{
    const QFont police = FLignesAdresses[0]->font();
    const QFontMetrics metriques(police);
    const int largeurLigne = LargeurCaracteres(police, Largeurs().Adresse);

    // The address block.
    FLabelAdresse->setGeometry(MargeAdresse, 2, largeurLigne, FLabelAdresse->sizeHint().height());
    QWidget* dernier = FLabelAdresse;
    for (TChampTexteAdresse* ligne : FLignesAdresses)
        if (ligne->isVisibleTo(FPanelAdresse)) {
            // QRect::bottom() is the last row inside, hence the + 1 before the gap. A label at 2
            // with a height of 15 ends at 16, so the first line starts at 16 + 1 + 2 = 19.
            ligne->setGeometry(MargeAdresse, dernier->geometry().bottom() + 1 + EcartLignesAdresse, largeurLigne,
                               ligne->height());
            dernier = ligne;
        }
    FPanelAdresse->setGeometry(0, 0, dernier->geometry().right() + 1 + MargeAdresse,
                               dernier->geometry().bottom() + 1 + 2);
    int y = FPanelAdresse->isVisibleTo(this) ? FPanelAdresse->geometry().bottom() + 1 : 0;

    // A panel of a list: the label, the list below it and the button at the list's right.
    auto disposerListe = [&](TSXSkinPanel* APanneau, TSXLabel* ALabel, TSXbsSkinComboBox* ACombo,
                             TSXFlatBoutonImage* ABouton, int ANbCaracteres, int AGauche) {
        // For the town this is the width of 17 characters plus 25 pixels.
        const int largeur = LargeurCaracteres(police, ANbCaracteres) + SupplementComboAdresse;
        ALabel->setGeometry(MargeAdresse, 2, largeur + LargeurBoutonAdresse, ALabel->sizeHint().height());
        ACombo->setGeometry(MargeAdresse, ALabel->geometry().bottom() + 1 + EcartLignesAdresse, largeur,
                            HauteurComboAdresse);
        int droite = ACombo->geometry().right() + 1;
        if (ABouton->isVisibleTo(APanneau)) {
            // A button with the "..." caption takes the height of its list; one with an image
            // keeps its own height.
            const int hauteur = FGraphicBtnEdition.isNull() ? ACombo->height() : ABouton->height();
            ABouton->setGeometry(droite, ACombo->y(), ABouton->width(), hauteur);
            droite = ABouton->geometry().right() + 1;
        }
        APanneau->setGeometry(AGauche, 0, droite + MargeAdresse, ACombo->geometry().bottom() + 1 + 2);
    };

    // The postcode, town and province row.
    FLabelCodePostal->move(MargeAdresse, 2);
    FLabelCodePostal->adjustSize();
    // The column is never narrower than its label, so a long caption is not cut by a short
    // postcode field.
    const int largeurCode =
        std::max(LargeurCaracteres(police, Largeurs().CodePostal), metriques.horizontalAdvance(FLabelCodePostal->text()));
    FEditCodePostal->setGeometry(MargeAdresse, FLabelCodePostal->geometry().bottom() + 1 + EcartLignesAdresse,
                                 largeurCode, FEditCodePostal->height());
    const int droiteCode =
        std::max(FLabelCodePostal->geometry().right() + 1, FEditCodePostal->geometry().right() + 1) + 2;
    FPanelCode->setGeometry(0, 0, std::max(droiteCode, MargeAdresse), FEditCodePostal->geometry().bottom() + 1 + 2);
    disposerListe(FPanelVille, FLabelVille, FComboVille, FBtnVille, Largeurs().Ville,
                  FPanelCode->geometry().right() + 1);
    int largeurRangee = FPanelCode->width() + FPanelVille->width();
    int hauteurRangee = std::max(FPanelCode->height(), FPanelVille->height());
    // The province widens the row, and can raise its height, only when it is shown in it.
    if (FPanelProvince->isVisibleTo(FPanelCodeVille)) {
        disposerListe(FPanelProvince, FLabelProvince, FComboProvince, FBtnProvince, Largeurs().Province,
                      FPanelVille->geometry().right() + 1);
        largeurRangee += FPanelProvince->width();
        hauteurRangee = std::max(hauteurRangee, FPanelProvince->height());
    }
    FPanelCodeVille->setGeometry(0, y, largeurRangee, hauteurRangee);
    if (FPanelCodeVille->isVisibleTo(this))
        y = FPanelCodeVille->geometry().bottom() + 1;

    disposerListe(FPanelDepartement, FLabelDepartement, FComboDepartement, FBtnDepartement,
                  Largeurs().Departement, 0);
    // disposerListe places a panel at the top of its parent; the département and the country,
    // which are blocks of their own, are then moved down to y.
    FPanelDepartement->move(0, y);
    if (FPanelDepartement->isVisibleTo(this))
        y = FPanelDepartement->geometry().bottom() + 1;
    disposerListe(FPanelPays, FLabelPays, FComboPays, FBtnPays, Largeurs().Pays, 0);
    FPanelPays->move(0, y);
    if (FPanelPays->isVisibleTo(this))
        y = FPanelPays->geometry().bottom() + 1;

    // Only visible blocks count towards the width, so hiding the widest one narrows the panel.
    int largeur = 1;
    for (const QWidget* w : {static_cast<const QWidget*>(FPanelAdresse), static_cast<const QWidget*>(FPanelCodeVille),
                             static_cast<const QWidget*>(FPanelDepartement), static_cast<const QWidget*>(FPanelPays)})
        if (w->isVisibleTo(this))
            largeur = std::max(largeur, w->geometry().right() + 1);
    // With every block hidden this gives 1 x 1 and not an empty size.
    resize(largeur, y + 1);
}

// Keeps the count between 0 and NbLignesMax. A real change discards the texts, so the host has to
// set the address after the count and not before.
void TSXSkinPanelAdresseEdition::SetNbLignesAdresse(int AValeur)
{
    const int n = std::clamp(AValeur, 0, NbLignesMax);
    // The size of the list is checked too because SetAdresse can leave it different from the
    // count. With 4 lines shown and 2 strings stored, asking for 4 again still rebuilds four empty
    // strings.
    if (n == FNbLignesAdresses && FStringsAdresse.size() == n)
        return;
    FNbLignesAdresses = n;
    const TModificationInterne interne(FModifInterne);
    FStringsAdresse.clear();
    for (int i = 0; i < n; ++i)
        FStringsAdresse.append(QString());
    CopierLignes();
    ActualiserVisibilite();
    Disposer();
}

// Hiding the town keeps its value and its list, so showing it again brings both back. An unchanged
// value avoids a useless layout.
void TSXSkinPanelAdresseEdition::SetAvecVille(bool AValeur)
{
    if (AValeur == FAvecVille)
        return;
    FAvecVille = AValeur;
    ActualiserVisibilite();
    Disposer();
}

void TSXSkinPanelAdresseEdition::SetAvecDepartement(bool AValeur)
{
    if (AValeur == FAvecDepartement)
        return;
    FAvecDepartement = AValeur;
    ActualiserVisibilite();
    Disposer();
}

void TSXSkinPanelAdresseEdition::SetAvecPays(bool AValeur)
{
    if (AValeur == FAvecPays)
        return;
    FAvecPays = AValeur;
    ActualiserVisibilite();
    Disposer();
}

// The province appears only if the postcode and town row is shown as well.
void TSXSkinPanelAdresseEdition::SetAvecProvince(bool AValeur)
{
    if (AValeur == FAvecProvince)
        return;
    FAvecProvince = AValeur;
    ActualiserVisibilite();
    Disposer();
}

// An image replaces the "..." caption; a null image restores the caption and the standard size,
// which the image may have changed.
void TSXSkinPanelAdresseEdition::SetGraphiqueBtnEdition(const QImage& AImage)
{
    FGraphicBtnEdition = AImage;
    for (TSXFlatBoutonImage* b : {FBtnVille, FBtnDepartement, FBtnPays, FBtnProvince}) {
        b->SetCaption(AImage.isNull() ? panneaux::MsgTroisPoints() : QString());
        b->SetGraphic(AImage);
        if (AImage.isNull())
            b->resize(LargeurBoutonAdresse, HauteurComboAdresse);
    }
    Disposer();
}

void TSXSkinPanelAdresseEdition::SetListeVilles(const TListeChoixAdresse& AListe)
{
    FStringsVille = AListe;
    // Refilling selects the current town again if the new list has it. When a host calls this from
    // a button's handler the count is above zero, and ClicBoutonEdition fills the combo itself
    // once the handler returns.
    if (FModifInterne == 0)
        RemplirCombo(*FComboVille, FStringsVille, FVille);
}

void TSXSkinPanelAdresseEdition::SetListeDepartements(const TListeChoixAdresse& AListe)
{
    FStringsDepartement = AListe;
    if (FModifInterne == 0)
        RemplirCombo(*FComboDepartement, FStringsDepartement, FDepartement);
}

void TSXSkinPanelAdresseEdition::SetListePays(const TListeChoixAdresse& AListe)
{
    FStringsPays = AListe;
    if (FModifInterne == 0)
        RemplirCombo(*FComboPays, FStringsPays, FPays);
}

void TSXSkinPanelAdresseEdition::SetListeProvince(const TListeChoixAdresse& AListe)
{
    FStringsProvince = AListe;
    if (FModifInterne == 0)
        RemplirCombo(*FComboProvince, FStringsProvince, FProvince);
}

// Replaces all the strings without touching the number of lines shown and without telling the
// host; the list may be shorter or longer than that number.
void TSXSkinPanelAdresseEdition::SetAdresse(const QStringList& AAdresse)
{
    FStringsAdresse = AAdresse;
    CopierLignes();
}

QString TSXSkinPanelAdresseEdition::GetLigneAdresse(int ALigne) const
{
    // Lines are counted from 1; 0, a negative number or a line past the end gives an empty string.
    return ALigne >= 1 && ALigne <= FStringsAdresse.size() ? FStringsAdresse.at(ALigne - 1) : QString();
}

void TSXSkinPanelAdresseEdition::SetLigneAdresse(int ALigne, const QString& ATexte)
{
    if (ALigne < 1)
        return;
    const TModificationInterne interne(FModifInterne);
    while (FStringsAdresse.size() < ALigne)
        FStringsAdresse.append(QString());
    FStringsAdresse[ALigne - 1] = ATexte;
    CopierLignes();
}

void TSXSkinPanelAdresseEdition::SetCodePostal(const QString& AValeur)
{
    if (AValeur == FCodePostal)
        return;
    FCodePostal = AValeur;
    FEditCodePostal->SetTexte(AValeur);
}

void TSXSkinPanelAdresseEdition::SetVille(const QString& AValeur)
{
    if (AValeur == FVille)
        return;
    FVille = AValeur;
    // A town absent from the list is kept as the value with nothing selected; a later
    // SetListeVilles that contains it will select it.
    FComboVille->InitIndex(IndexChoix(FStringsVille, AValeur));
}

void TSXSkinPanelAdresseEdition::SetDepartement(const QString& AValeur)
{
    if (AValeur == FDepartement)
        return;
    FDepartement = AValeur;
    FComboDepartement->InitIndex(IndexChoix(FStringsDepartement, AValeur));
}

void TSXSkinPanelAdresseEdition::SetPays(const QString& AValeur)
{
    if (AValeur == FPays)
        return;
    FPays = AValeur;
    FComboPays->InitIndex(IndexChoix(FStringsPays, AValeur));
}

void TSXSkinPanelAdresseEdition::SetProvince(const QString& AValeur)
{
    if (AValeur == FProvince)
        return;
    FProvince = AValeur;
    FComboProvince->InitIndex(IndexChoix(FStringsProvince, AValeur));
}

namespace {

// The number of a list's value: the chosen entry's article, else the converter's, else 0.
uint32_t NumeroSelonListe(const TSXbsSkinComboBox& ACombo, const TListeChoixAdresse& AListe, const QString& AValeur,
                          const TFunctionStringEnNumeroArticle& AConvertisseur)
{
    const int i = ACombo.ItemIndex();
    // An entry whose number is 0 counts as having none, so its text still goes to the converter.
    if (i >= 0 && i < int(AListe.size()) && AListe[size_t(i)].Numero != 0)
        return AListe[size_t(i)].Numero;
    return AConvertisseur ? AConvertisseur(AValeur) : 0;
}

} // namespace

uint32_t TSXSkinPanelAdresseEdition::NumeroVille() const
{
    return NumeroSelonListe(*FComboVille, FStringsVille, FVille, VilleEnNumeroVille);
}

uint32_t TSXSkinPanelAdresseEdition::NumeroDepartement() const
{
    return NumeroSelonListe(*FComboDepartement, FStringsDepartement, FDepartement, DepartementEnNumeroDepartement);
}

uint32_t TSXSkinPanelAdresseEdition::NumeroProvince() const
{
    return NumeroSelonListe(*FComboProvince, FStringsProvince, FProvince, ProvinceEnNumeroProvince);
}

uint32_t TSXSkinPanelAdresseEdition::NumeroPays() const
{
    // The numbers in the country list are not consulted: without a converter the answer is 0, even
    // for a selected entry that has a number.
    return PaysEnNumeroPays ? PaysEnNumeroPays(FPays) : 0;
}

namespace {

// The list comes first and the converter serves for a number it does not have, 0 included. With
// neither, the value and the selection stay as they were. A converted text that is not in the list
// becomes the value with nothing selected.
void ChoisirParNumero(TSXbsSkinComboBox& ACombo, const TListeChoixAdresse& AListe, QString& AValeur, uint32_t ANumero,
                      const TFunctionNumeroArticleEnString& AConvertisseur)
{
    const int i = IndexNumero(AListe, ANumero);
    if (i >= 0) {
        AValeur = AListe[size_t(i)].Texte;
        ACombo.InitIndex(i);
    } else if (AConvertisseur) {
        AValeur = AConvertisseur(ANumero);
        ACombo.InitIndex(IndexChoix(AListe, AValeur));
    }
}

} // namespace

void TSXSkinPanelAdresseEdition::SetNumeroVille(uint32_t ANumero)
{
    ChoisirParNumero(*FComboVille, FStringsVille, FVille, ANumero, NumeroVilleEnVille);
}

void TSXSkinPanelAdresseEdition::SetNumeroDepartement(uint32_t ANumero)
{
    ChoisirParNumero(*FComboDepartement, FStringsDepartement, FDepartement, ANumero, NumeroDepartementEnDepartement);
}

void TSXSkinPanelAdresseEdition::SetNumeroProvince(uint32_t ANumero)
{
    ChoisirParNumero(*FComboProvince, FStringsProvince, FProvince, ANumero, NumeroProvinceEnProvince);
}

void TSXSkinPanelAdresseEdition::SetNumeroPays(uint32_t ANumero)
{
    // The country depends on its converter alone; without one the call changes nothing, even if
    // the list has the number.
    if (!NumeroPaysEnPays)
        return;
    FPays = NumeroPaysEnPays(ANumero);
    FComboPays->InitIndex(IndexChoix(FStringsPays, FPays));
}

// Empties the texts but keeps the number of lines and the lists. The host is not told.
void TSXSkinPanelAdresseEdition::Clear()
{
    const TModificationInterne interne(FModifInterne);
    for (QString& ligne : FStringsAdresse)
        ligne.clear();
    CopierLignes();
    FCodePostal.clear();
    FEditCodePostal->SetTexte(QString());
    for (TSXbsSkinComboBox* combo : {FComboVille, FComboDepartement, FComboPays, FComboProvince}) {
        Valeur(*combo).clear();
        // The empty text is looked up like any other, so a list with a blank entry selects that
        // entry; otherwise nothing is selected.
        combo->InitIndex(IndexChoix(Choix(*combo), QString()));
    }
}

// Takes the focus and then starts the editing chain on the first line, so the call returns only
// when the user has left that chain. With no lines the panel just takes the focus.
void TSXSkinPanelAdresseEdition::SetFocus()
{
    setFocus();
    if (FNbLignesAdresses > 0)
        EditerChamp(*FLignesAdresses[0]);
}

void TSXSkinPanelAdresseEdition::EditerChamp(TChampTexteAdresse& AChamp)
{
    TChampTexteAdresse* champ = &AChamp;
    // Each validation by Enter or Tab opens the next field's editor in this same loop rather
    // than from inside the editor that just ended.
    while (champ) {
        // Any entry still open elsewhere has to be ended first; a true result stops the chain, as
        // does a field that is not shown.
        if (TerminerSaisieDynamique(false) || !champ->isVisibleTo(this))
            return;
        const bool codePostal = champ == FEditCodePostal;
        QString texte = codePostal ? FCodePostal : GetLigneAdresse(champ->Tag);
        TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
        const int longueur = codePostal ? Largeurs().CodePostal : Largeurs().Adresse;
        // Returns false when the entry is abandoned, with Escape for instance; nothing is then
        // stored or told.
        if (!SaisirTexte(champ, champ->ClientRectEdit(EnumTypeEdition::TE_CHAINE), longueur, true, false, true,
                         ValiderSurEntreeOuTabulation, touche, texte))
            return;
        // Trimmed before the comparison below, so blanks typed around the same postcode do not
        // count as a change.
        texte = RognerTextePersonne(texte);
        if (codePostal) {
            if (texte != FCodePostal) {
                // Stored before the event, so a host that reads CodePostal() from its handler gets
                // the new value.
                FCodePostal = texte;
                // The handler is copied before the call, so it can be replaced from within its own
                // execution.
                if (const auto surCodePostalChanged = SurCodePostalChanged)
                    surCodePostalChanged(texte);
            }
        } else {
            const int ligne = champ->Tag;
            {
                const TModificationInterne interne(FModifInterne);
                // After a short SetAdresse the list can have fewer strings than there are fields
                // shown, so it is extended up to the edited line.
                while (FStringsAdresse.size() < ligne)
                    FStringsAdresse.append(QString());
                FStringsAdresse[ligne - 1] = texte;
            }
            // A validated line is told even when its text is the same, whereas the postcode is
            // told only on a change.
            if (const auto surIemeAdresseChanged = SurIemeAdresseChanged)
                surIemeAdresseChanged(uint32_t(ligne), texte);
        }
        champ->SetTexte(texte);
        // Any other way of ending the entry keeps the text but opens no further field.
        if (touche != TypeToucheDeValidation::tvRetour && touche != TypeToucheDeValidation::tvTabulationAvant)
            return;
        if (codePostal) {
            // The town is a list without an in-place editor, so it receives the focus and the
            // chain ends there.
            if (FComboVille->isVisibleTo(this))
                FComboVille->setFocus();
            return;
        }
        const int suivante = champ->Tag;
        if (suivante < FNbLignesAdresses)
            champ = FLignesAdresses[size_t(suivante)];
        else
            champ = FEditCodePostal->isVisibleTo(this) ? FEditCodePostal : nullptr;
    }
}

// Turns the combo's index into the stored value, then raises at most one event, with the number in
// preference to the text. No selection stores a "none" text and not an empty string.
void TSXSkinPanelAdresseEdition::ChangementCombo(TSXbsSkinComboBox& ACombo)
{
    const TListeChoixAdresse& choix = Choix(ACombo);
    const int i = ACombo.ItemIndex();
    const bool feminin = &ACombo == FComboVille || &ACombo == FComboDepartement;
    QString& valeur = Valeur(ACombo);
    if (i >= 0 && i < int(choix.size()))
        valeur = choix[size_t(i)].Texte;
    else
        valeur = feminin ? panneaux::MsgAucune() : panneaux::MsgAucun();
    // valeur refers to the member itself, which the number converter or the handler could modify;
    // the host is given a copy.
    const QString texte = valeur;
    if (&ACombo == FComboVille) {
        // Choosing Paris, number 75, calls SurNumeroVilleChanged(75) and leaves SurVilleChanged
        // silent. Without a number in the list or a converter, the number event still fires, with
        // 0.
        if (SurNumeroVilleChanged)
            SurNumeroVilleChanged(NumeroVille());
        else if (SurVilleChanged)
            SurVilleChanged(texte);
    } else if (&ACombo == FComboDepartement) {
        if (SurNumeroDepartementChanged)
            SurNumeroDepartementChanged(NumeroDepartement());
        else if (SurDepartementChanged)
            SurDepartementChanged(texte);
    } else if (&ACombo == FComboPays) {
        // Here the number event also needs the converter; if either is missing, the text event is
        // used.
        if (SurNumeroPaysChanged && PaysEnNumeroPays)
            SurNumeroPaysChanged(PaysEnNumeroPays(texte));
        else if (SurPaysChanged)
            SurPaysChanged(texte);
    } else {
        if (SurNumeroProvinceChanged && ProvinceEnNumeroProvince)
            SurNumeroProvinceChanged(ProvinceEnNumeroProvince(texte));
        else if (SurProvinceChanged)
            SurProvinceChanged(texte);
    }
}

// Lets the host change the list and the value behind a button, then shows and reports the result.
// Without a handler the click only ends the entry in progress.
void TSXSkinPanelAdresseEdition::ClicBoutonEdition(TSXbsSkinComboBox& ACombo)
{
    if (TerminerSaisieDynamique(false))
        return;
    const TFunctionEditionEtSelection* gestionnaire = &ACombo == FComboVille         ? &SurEditionVille
                                                      : &ACombo == FComboDepartement ? &SurEditionDepartement
                                                      : &ACombo == FComboPays        ? &SurEditionPays
                                                                                     : &SurEditionProvince;
    if (!*gestionnaire)
        return;
    {
        // While the handler runs, a list setter it calls only stores its entries; the combo is
        // refilled once, below, from the final list.
        const TModificationInterne interne(FModifInterne);
        const auto edition = *gestionnaire;
        edition(Choix(ACombo), Valeur(ACombo));
        RemplirCombo(ACombo, Choix(ACombo), Valeur(ACombo));
    }
    // Called after the internal block and whether or not something changed, so the host is always
    // told after its handler. The value is read again from the selection: a text the handler
    // leaves outside the list is replaced by the "none" text.
    ChangementCombo(ACombo);
}

void TSXSkinPanelAdresseEdition::changeEvent(QEvent* AEvenement)
{
    TSXCustomSkinPanel::changeEvent(AEvenement);
    // Qt also sends this event when a parent is disabled, so the buttons disappear and the panel
    // narrows in that case too.
    if (AEvenement->type() == QEvent::EnabledChange) {
        ActualiserVisibilite();
        Disposer();
    }
}

} // namespace orv
