/*
 * Builds and stacks the right panel's buttons above its scroll bar, and ties that bar to the
 * list's rows. Standard and level buttons are created on demand in fixed slots, where null means
 * absent, and their clicks go to the parent list. Creating or freeing one does not move the
 * others: DisposerBoutons must run afterwards. The bar counts pixels of scrolling rows from 1;
 * MettreAJourAscenseur sets its range, Defiler and GlisserPouce scroll the list, and
 * SynchroniserAscenseur brings the bar back in line.
 */
#include "controls/listeskinnee/AscenseurVListe.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinScrollBar.h"
#include "controls/images/GraphiqueRessource.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "platform/rtl/Possede.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <memory>
#include <utility>

namespace orv {

namespace {

// How to build one standard button. The table is indexed by the TBoutonListe value, so its rows
// must stay in the order of that enumeration.
struct TDescriptionBouton
{
    const char* Image;
    // When empty, the button gets neither caption nor font.
    const char* Legende;
    int Groupe;
    bool ToutRelache;
};

// Key, pencil, bin, expand, statistics.
constexpr TDescriptionBouton KBoutons[] = {
    {"ClefPourListe", "", 0, false},
    {"CrayonPourListe", "", 1, false},
    {"PoubellePourListe", "", 0, false},
    {"DeployerPourListe", "", 2, true},
    {"BtnListeVide", "%", 3, true},
};

// Places 0 to 4 show the levels from the highest; place 5 is the no-cumulation button.
constexpr const char* KImagesCumul[] = {"CumulLight", "CumulClair", "CumulMoyen", "CumulFonce", "CumulSombre", "CumulSans"};

} // namespace

TSXAscenseurVListe::TSXAscenseurVListe(TSXSkinListe* AListe) : TSXAscenseurListe(AListe, Qt::Vertical) {}

TSXAscenseurVListe::~TSXAscenseurVListe() = default;

// Loads the picture afresh and recolours it for the current skin; without a skin, or when loading
// gave a null image, it is returned as loaded.
QImage TSXAscenseurVListe::ImageRecoloree(const QString& ANom) const
{
    QImage image = ChargerGraphiqueRessource(TypeClasseGraphique::Png, ANom);
    if (const TSXbsSkinData* skin = FListeMere->SXSkinInformations().GetSXSkinData(); skin && !image.isNull())
        skin->ChangeCouleurBitmap(image, JeuxCouleursReference(), nullptr, false);
    return image;
}

void TSXAscenseurVListe::ActiverBouton(TBoutonListe AGenre, bool AValeur)
{
    // A reference to the slot itself, so that creating fills the member and freeing resets it to
    // null. Asking twice for the same state neither builds a second button nor frees one twice.
    TSXFlatBoutonImage*& bouton = FBoutons[size_t(AGenre)];
    if (!AValeur) {
        Possede<TSXFlatBoutonImage> libere(std::exchange(bouton, nullptr));
        return;
    }
    if (!bouton) {
        const TDescriptionBouton& d = KBoutons[size_t(AGenre)];
        bouton = FairePossede<TSXFlatBoutonImage>(this).release();
        bouton->SetGraphic(ImageRecoloree(QLatin1String(d.Image)));
        bouton->SetGroupIndex(d.Groupe);
        if (d.ToutRelache)
            bouton->SetAllowAllUp(true);
        if (*d.Legende) {
            bouton->SetCaption(QLatin1String(d.Legende));
            QFont police(QStringLiteral("Arial"), 9);
            police.setBold(true);
            bouton->SetFont(police);
        }
        bouton->OnClick = [this, AGenre] { FListeMere->CliquerBouton(AGenre); };
    }
    // Outside the creation block, so that a button that exists but was hidden comes back too.
    bouton->show();
}

TSXFlatBoutonImage* TSXAscenseurVListe::CreerBoutonCumul(int APlace)
{
    TSXFlatBoutonImage*& bouton = FBoutonsCumul[size_t(APlace)];
    if (!bouton) {
        bouton = FairePossede<TSXFlatBoutonImage>(this).release();
        // Level pictures go through BandeDeSixCellules, unlike those of the standard buttons;
        // RecolorerBoutons has to do the same.
        bouton->SetGraphic(BandeDeSixCellules(ImageRecoloree(QLatin1String(KImagesCumul[APlace]))));
        bouton->resize(15, 15);
        QFont police(QStringLiteral("Arial"), 8);
        police.setBold(true);
        bouton->SetFont(police);
        bouton->OnClick = [this, APlace] { FListeMere->CliquerNiveau(APlace); };
        bouton->show();
    }
    return bouton;
}

void TSXAscenseurVListe::LibererBoutonCumul(int APlace)
{
    Possede<TSXFlatBoutonImage> libere(std::exchange(FBoutonsCumul[size_t(APlace)], nullptr));
}

// Starts again from the stored pictures, because recolouring the ones already shown would apply
// one skin's colours on top of another's.
void TSXAscenseurVListe::RecolorerBoutons()
{
    for (size_t i = 0; i < FBoutons.size(); ++i)
        if (FBoutons[i])
            FBoutons[i]->SetGraphic(ImageRecoloree(QLatin1String(KBoutons[i].Image)));
    for (size_t i = 0; i < FBoutonsCumul.size(); ++i)
        if (FBoutonsCumul[i])
            FBoutonsCumul[i]->SetGraphic(BandeDeSixCellules(ImageRecoloree(QLatin1String(KImagesCumul[i]))));
}

bool TSXAscenseurVListe::ContenuVisible() const
{
    return !FScrollBar->isHidden() ||
           std::any_of(FBoutons.begin(), FBoutons.end(), [](const TSXFlatBoutonImage* B) { return B && !B->isHidden(); });
}

void TSXAscenseurVListe::DisposerBoutons()
{
    const int a = width() - 2;
    int y = 1;
    // Places a button at y and moves y past it; an absent or hidden one takes no room and answers
    // false. With a panel 20 wide, a is 18: the key sits at 1, the pencil at 23, the bin at 45,
    // and without the key the pencil moves up to 1.
    auto placer = [&](TSXFlatBoutonImage* ABouton, int AEcart) {
        if (!ABouton || ABouton->isHidden())
            return false;
        ABouton->setGeometry(1, y, a, a);
        y += a + AEcart;
        return true;
    };
    if (TSXFlatBoutonImage* cle = Bouton(TBoutonListe::Cle); cle && !cle->isHidden()) {
        cle->setGeometry(1, 1, a, a);
        y = a + 5;
    }
    for (TBoutonListe genre : {TBoutonListe::Crayon, TBoutonListe::Poubelle, TBoutonListe::Deploiement, TBoutonListe::Stat})
        placer(Bouton(genre), 4);
    bool niveau = false;
    for (int place = PlaceSansCumul; place >= 0; --place)
        niveau = placer(FBoutonsCumul[size_t(place)], 1) || niveau;
    // Widens the 1-pixel gap after the last level button to the 4 pixels used between the standard
    // ones.
    if (niveau)
        y += 3;
    for (TSXFlatBoutonImage* bouton : FBoutonsSup)
        placer(bouton, 1);
    if (!FScrollBar->isHidden())
        FScrollBar->setGeometry(0, y - 1, width() - 1, height() - y);
}

namespace {

// The scrolling rows' extent: height plus line of each, the line after the last left out.
int32_t EtendueLignes(const TOzMStringList& AListe, int32_t ADebut, int32_t AFin)
{
    int32_t total = 0;
    for (int32_t r = ADebut; r < AFin; ++r)
        total += AListe.RowHeights(r) + AListe.ListLineWidth();
    return total;
}

} // namespace

void TSXAscenseurVListe::Defiler(int ACode)
{
    TOzMStringList* liste = FListeMere->Liste();
    const int page = FScrollBar->pageStep();
    // The full extent again, from the range end and page that MettreAJourAscenseur set. When the
    // page covers it, there is nothing to scroll.
    const int maximum = FScrollBar->maximum() + page - 1;
    if (page >= maximum || (ACode != 0 && FScrollBar->sliderPosition() + page - 1 >= maximum))
        return;
    // Indexed by ACode, so the order must follow the codes 0 to 3 and no other code may be passed.
    static constexpr TScrollCode KCodes[] = {TScrollCode::LineUp, TScrollCode::LineDown, TScrollCode::PageUp, TScrollCode::PageDown};
    liste->ModifyScrollBar(Qt::Vertical, KCodes[ACode], 0);
    SynchroniserAscenseur();
}

void TSXAscenseurVListe::MettreAJourAscenseur()
{
    TOzMStringList* liste = FListeMere->Liste();
    // Comes before the measures, so that the top row read by SynchroniserAscenseur at the end is
    // the one this call leaves.
    FListeMere->GarderFinVisible();
    // With 100 rows of 20, one of them fixed, and a line of 1, the extent is 99 * 21 - 1 = 2078. A
    // viewport of 321 less the fixed 21 gives a page of 300 and a range of 1 to 1779, and 1779 +
    // 300 - 1 is 2078 again. A list with no scrolling row gets an extent of 1.
    const int32_t maximum = std::max(1, EtendueLignes(*liste, liste->FixedRows(), liste->RowCount()) - liste->ListLineWidth());
    const int32_t fixes = EtendueLignes(*liste, 0, liste->FixedRows());
    const int32_t page = std::clamp(liste->viewport()->height() - fixes, 1, maximum);
    // The bar's range runs from 1 to the last position of the thumb.
    FScrollBar->setPageStep(page);
    FScrollBar->setRange(1, std::max(1, maximum - page + 1));
    FScrollBar->setEnabled(maximum - 1 >= page);
    SynchroniserAscenseur();
}

void TSXAscenseurVListe::SynchroniserAscenseur()
{
    // Writing the value during a drag would pull the thumb from under the mouse to the start of a
    // row.
    if (FDragging)
        return;
    const TOzMStringList* liste = FListeMere->Liste();
    FScrollBar->setValue(1 + EtendueLignes(*liste, liste->FixedRows(), liste->TopRow()));
}

void TSXAscenseurVListe::GlisserPouce(int APosition)
{
    TOzMStringList* liste = FListeMere->Liste();
    // The end needs its own case: with the numbers of MettreAJourAscenseur, the search below would
    // turn 1779 into row 85, and rows 85 to 99 take 314 pixels for a page of 300, leaving the last
    // one cut.
    if (APosition >= FScrollBar->maximum()) {
        liste->ModifyScrollBar(Qt::Vertical, TScrollCode::Bottom, 0);
        return;
    }
    // Looks for the row that contains the position. With one fixed row and rows of 21 pixels, line
    // included, position 30 passes 22 and stops at 43, so row 2 becomes the top row; on release
    // the bar settles at 22.
    int32_t total = 1;
    for (int32_t r = liste->FixedRows(); r < liste->RowCount(); ++r) {
        total += liste->RowHeights(r) + liste->ListLineWidth();
        if (total > APosition) {
            liste->SetTopRow(r);
            return;
        }
    }
}

} // namespace orv
