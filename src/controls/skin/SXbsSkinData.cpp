/*
 * Loads a skin's records and pictures from the program's resources, then keeps two picture lists,
 * the skin's own and the program's, in the colours of the current set. A new set passes through
 * SetSkinJeuxCouleurs, which skips work already done, and AppliquerJeuCouleurs, which picks the
 * starting pictures; Recolorier then maps the seven source shades to the seven new ones.
 * FImagesDuJeu ties these steps together: methods that may alter the pictures clear it, so that
 * the next set is applied even when its colours are unchanged. Untouched copies are matched to the
 * live lists by position.
 */
#include "controls/skin/SXbsSkinData.h"

#include "controls/couleurs/BitmapChangeColor.h"
#include "controls/couleurs/UtilitairesCouleur.h"
#include "controls/images/GraphiqueRessource.h"
#include "controls/socle/Couleurs.h"

#include <QColor>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace orv {

namespace {

constexpr int32_t KCouleurTexteFenetre = CouleurSysteme | 8; // the font's default colour

// The four numbers are left, top, width and height. A missing value or an array of another size
// gives a null rectangle, so an absent entry needs no test by the caller.
QRect RectJson(const QJsonValue& AValeur)
{
    const QJsonArray a = AValeur.toArray();
    if (a.size() != 4)
        return {};
    return QRect(a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt());
}

QPoint PointJson(const QJsonValue& AValeur)
{
    const QJsonArray a = AValeur.toArray();
    return a.size() == 2 ? QPoint(a[0].toInt(), a[1].toInt()) : QPoint();
}

// An absent or unreadable colour becomes 0, the same value as black, so a record cannot tell the
// two apart.
int32_t CouleurJson(const QJsonValue& AValeur)
{
    const QColor c(AValeur.toString());
    return c.isValid() ? CouleurDeQColor(c) : 0;
}

TEnregistrementSkin EnregistrementJson(const QJsonObject& AObjet)
{
    TEnregistrementSkin e;
    e.Image = AObjet.value(QStringLiteral("image")).toString();
    e.Masque = AObjet.value(QStringLiteral("masque")).toString();
    e.SkinRect = RectJson(AObjet.value(QStringLiteral("rect")));
    e.ActiveSkinRect = RectJson(AObjet.value(QStringLiteral("rectActif")));
    e.DownSkinRect = RectJson(AObjet.value(QStringLiteral("rectEnfonce")));
    e.DisabledSkinRect = RectJson(AObjet.value(QStringLiteral("rectInactif")));
    e.ClientRect = RectJson(AObjet.value(QStringLiteral("rectClient")));
    e.ProgressRect = RectJson(AObjet.value(QStringLiteral("rectProgression")));
    e.ThumbRect = RectJson(AObjet.value(QStringLiteral("rectPoignee")));
    e.LTPoint = PointJson(AObjet.value(QStringLiteral("pointHG")));
    e.RTPoint = PointJson(AObjet.value(QStringLiteral("pointHD")));
    e.LBPoint = PointJson(AObjet.value(QStringLiteral("pointBG")));
    e.RBPoint = PointJson(AObjet.value(QStringLiteral("pointBD")));
    e.ResizeMode = AObjet.value(QStringLiteral("modeRetaillage")).toInt();
    const QJsonObject police = AObjet.value(QStringLiteral("police")).toObject();
    e.FontName = police.value(QStringLiteral("nom")).toString();
    e.FontHeight = police.value(QStringLiteral("hauteur")).toInt();
    e.FontBold = police.value(QStringLiteral("gras")).toBool();
    e.FontColor = CouleurJson(police.value(QStringLiteral("couleur")));
    e.ActiveFontColor = CouleurJson(AObjet.value(QStringLiteral("couleurPoliceActive")));
    e.DownFontColor = CouleurJson(AObjet.value(QStringLiteral("couleurPoliceEnfoncee")));
    return e;
}

// Every kind starts as Arial 8 in black; the switch changes only the three title kinds, and the
// others take the default branch.
TPoliceSkin PoliceInitiale(EnumModeleFont AType)
{
    TPoliceSkin p;
    p.Police = QFont(QStringLiteral("Arial"));
    p.Police.setPointSize(8);
    p.Couleur = 0x000000;
    switch (AType) {
    case EnumModeleFont::MF_PANELTITRE:
        p.Police.setBold(true);
        p.Couleur = 0xFFFFFF;
        break;
    case EnumModeleFont::MF_PANELTITRESECONDAIRE: p.Police.setBold(true); break;
    case EnumModeleFont::MF_PANELTITREDESACTIVE:
        p.Police.setBold(true);
        p.Couleur = KCouleurTexteFenetre;
        break;
    default: break;
    }
    return p;
}

// The recolourer of one call: pairs from the darkest colour to the lightest.
void PreparerRecoloriage(TBitmapChangeColor& ARecoloriage, const TJeuxCouleurs& ASource,
                         const TJeuxCouleurs& ADestination, bool ASeulementJeu)
{
    // A set such as "Souris", whose darkest colour is 0x4D4D4D, is itself grey; the greys of the
    // pictures must then be recoloured with the rest instead of being left out.
    if (TUtilitairesCouleur::EstUnNiveauDeGris(ADestination.CouleurSombre))
        ARecoloriage.SetIgnoreNiveauxGris(false);
    ARecoloriage.SetChangeSeulementCouleursDuJeuDeCouleur(ASeulementJeu);
    ARecoloriage.AjouterCouleursEnCorrespondance(ASource.CouleurSombre, ADestination.CouleurSombre);
    ARecoloriage.AjouterCouleursEnCorrespondance(ASource.CouleurFoncee, ADestination.CouleurFoncee);
    ARecoloriage.AjouterCouleursEnCorrespondance(ASource.CouleurMoyen2, ADestination.CouleurMoyen2);
    ARecoloriage.AjouterCouleursEnCorrespondance(ASource.CouleurMoyen1, ADestination.CouleurMoyen1);
    ARecoloriage.AjouterCouleursEnCorrespondance(ASource.CouleurClaire, ADestination.CouleurClaire);
    ARecoloriage.AjouterCouleursEnCorrespondance(ASource.CouleurLegere, ADestination.CouleurLegere);
    ARecoloriage.AjouterCouleursEnCorrespondance(ASource.CouleurLight, ADestination.CouleurLight);
}

// Recolours every picture of the list but the skipped ones; an empty picture does not stop
// the others.
bool RecolorierListe(TBitmapChangeColor& ARecoloriage, TListeImagesNommees& AListe, bool AImagesActives)
{
    bool resultat = true;
    for (TImageNommee& image : AListe) {
        // Names are checked only for the skin's own pictures. A program picture whose name holds
        // "MASK" is recoloured like the others.
        if (AImagesActives && TSXbsSkinData::EstImageNonSkinnable(image.Nom))
            continue;
        if (!ARecoloriage.ChangeImage(image.Image))
            resultat = false;
    }
    return resultat;
}

} // namespace

TSXbsSkinData::TSXbsSkinData()
{
    // The fonts are added in the order of the enumeration, because GetFont uses the enumeration
    // value as the position in this list.
    for (int i = 0; i < NombreModelesFont; ++i)
        FListFont.append(PoliceInitiale(EnumModeleFont(i)));
}

TSXbsSkinData::~TSXbsSkinData() = default;

bool TSXbsSkinData::ChargerSkin(const QString& ANomFichierSkin)
{
    // The old skin is dropped before the name is checked, so an early return leaves no records and
    // AvecSkin() answers false.
    FImagesDuJeu = false;
    FEnregistrements.clear();
    FActivePictures.clear();
    // A skin is named, never located: the name reaches only the skins compiled in.
    static const QRegularExpression nomValide(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.-]*$"));
    // The pattern allows no slash and no leading dot. The second test refuses a name like "a..b",
    // which the pattern alone would accept.
    if (!nomValide.match(ANomFichierSkin).hasMatch() || ANomFichierSkin.contains(QStringLiteral("..")))
        return false;
    const QString dossier = QStringLiteral(":/orvanel/skins/%1/").arg(ANomFichierSkin);
    QFile fichier(dossier + QStringLiteral("skin.json"));
    if (!fichier.open(QIODevice::ReadOnly))
        return false;
    // Text that is not valid JSON gives an empty object here, so both loops below do nothing and
    // the answer is false.
    const QJsonObject skin = QJsonDocument::fromJson(fichier.readAll()).object();
    for (const QJsonValue& nom : skin.value(QStringLiteral("images")).toArray()) {
        QImage image(dossier + nom.toString() + QStringLiteral(".png"));
        // A picture that cannot be read is still added, as a null image under its name;
        // recolouring it later makes Recolorier answer false. The conversion to RGB32 drops any
        // alpha channel.
        FActivePictures.append({nom.toString(), image.convertToFormat(QImage::Format_RGB32)});
    }
    const QJsonObject controles = skin.value(QStringLiteral("controles")).toObject();
    for (auto it = controles.begin(); it != controles.end(); ++it)
        FEnregistrements[it.key()] = EnregistrementJson(it.value().toObject());
    // Only the records count: a description with pictures but no "controles" still answers false.
    return AvecSkin();
}

// The address stays good while other records are added, and until ChargerSkin clears the map.
const TEnregistrementSkin* TSXbsSkinData::Enregistrement(const QString& AGenre) const
{
    const auto it = FEnregistrements.find(AGenre);
    return it == FEnregistrements.end() ? nullptr : &it->second;
}

void TSXbsSkinData::DefinirEnregistrement(const QString& AGenre, const TEnregistrementSkin& AEnregistrement)
{
    // Replacing assigns into the existing node, so a control that holds the record's address sees
    // the new values at that same address.
    FEnregistrements[AGenre] = AEnregistrement;
}

// The name must match exactly, letter case included, and the first match wins. The pointer leads
// into the list, so do not keep it across a change of the list.
const QImage* TSXbsSkinData::ImageActive(const QString& ANom) const
{
    for (const TImageNommee& image : FActivePictures)
        if (image.Nom == ANom)
            return &image.Image;
    return nullptr;
}

TPoliceSkin& TSXbsSkinData::GetFont(EnumModeleFont AType)
{
    const int position = int(AType);
    // The constructor has already made the seven fonts, so this loop runs only for a value past
    // the last kind. Growing the list can move the fonts and invalidate references obtained
    // earlier.
    while (FListFont.size() <= position)
        FListFont.append(PoliceInitiale(EnumModeleFont(FListFont.size())));
    return FListFont[position];
}

bool TSXbsSkinData::EstImageNonSkinnable(const QString& ANom)
{
    const QString nom = ANom.toUpper();
    return nom.contains(QStringLiteral("MASK")) || nom.contains(QStringLiteral("CI_"));
}

// Copies by position up to the shorter length; live pictures beyond the end of the copies stay as
// they are. Images share their pixels until one is written to, so restoring is cheap and a later
// recolouring does not reach the copies.
void TSXbsSkinData::Restaurer(TListeImagesNommees& AListe, const TListeImagesNommees& ADepuis)
{
    for (qsizetype i = 0; i < AListe.size() && i < ADepuis.size(); ++i)
        AListe[i] = ADepuis[i];
}

bool TSXbsSkinData::Recolorier(const QList<TCibleRecoloriage>& ACibles, const TJeuxCouleurs& ASource,
                               const TJeuxCouleurs& ADestination, bool AChangeSeulementCouleursDuJeuDeCouleur) const
{
    // A set onto itself would still give every other colour the set's one hue: nothing to do.
    if (ASource.MemesCouleurs(ADestination))
        return true;
    // One recolourer serves all the target lists, so its seven pairs are prepared once per call.
    TBitmapChangeColor recoloriage;
    PreparerRecoloriage(recoloriage, ASource, ADestination, AChangeSeulementCouleursDuJeuDeCouleur);
    bool resultat = true;
    for (const TCibleRecoloriage& cible : ACibles)
        if (!RecolorierListe(recoloriage, *cible.Liste, cible.ImagesActives))
            resultat = false;
    return resultat;
}

void TSXbsSkinData::SetSkinJeuxCouleurs(const TJeuxCouleurs& AJeu)
{
    if (FImagesDuJeu && !FSkinJeuxCouleurs.EstVide() && AJeu.MemesCouleurs(FSkinJeuxCouleurs)) {
        // The colours are equal but the name may differ, so the set is still recorded.
        FSkinJeuxCouleurs = AJeu;
        return;
    }
    AppliquerJeuCouleurs(AJeu);
    FImagesDuJeu = true;
}

// Chooses what to recolour from: nothing for the first set, the stored pictures if the set has
// some, the untouched copies in reference mode, otherwise the pictures as they stand. In reference
// mode, with "Olive" first, then "Azur", then "Souris", the last step restores the "Olive" copies
// and maps "Olive" to "Souris", so the rounding of the "Azur" step is not carried over.
void TSXbsSkinData::AppliquerJeuCouleurs(const TJeuxCouleurs& AJeu)
{
    if (FSkinJeuxCouleurs.EstVide()) {
        // The first set: the pictures are taken to be in its colours already.
        FSkinJeuxCouleurs = AJeu;
        // Both copies are made together, so testing one of them later is enough to know that the
        // other exists.
        if (FModeImage.Reference) {
            FSkinJeuxCouleursReference = AJeu;
            FActivePicturesReference = FActivePictures;
            FListeBitmapSkinnesReference = FListeBitmapSkinnes;
        }
        // This is the only insertion, so a later set finds stored pictures only when its colours
        // are those of a first set.
        if (FModeImage.Store)
            FStoredPictures.insert(CleJeuxCouleurs(AJeu), FActivePictures);
        return;
    }
    // With storing off the iterator is set to the end, so the single test below covers both "not
    // stored" and "not storing".
    const auto stockees = FModeImage.Store ? FStoredPictures.constFind(CleJeuxCouleurs(AJeu)) : FStoredPictures.constEnd();
    if (stockees != FStoredPictures.constEnd()) {
        Restaurer(FActivePictures, *stockees);
        // Only the skin's own pictures are stored. The program's pictures must still be brought to
        // the new set, from their untouched copies when there are some, otherwise from the current
        // colours.
        if (FModeImage.Reference && FListeBitmapSkinnesReference) {
            FSkinJeuxCouleurs = FSkinJeuxCouleursReference;
            Restaurer(FListeBitmapSkinnes, *FListeBitmapSkinnesReference);
        }
        Recolorier({{&FListeBitmapSkinnes, false}}, FSkinJeuxCouleurs, AJeu, false);
        FSkinJeuxCouleurs = AJeu;
        return;
    }
    if (FModeImage.Reference && FActivePicturesReference) {
        // The current set must go back to the reference set along with the pictures, because it is
        // passed as the source colours just below.
        FSkinJeuxCouleurs = FSkinJeuxCouleursReference;
        Restaurer(FActivePictures, *FActivePicturesReference);
        Restaurer(FListeBitmapSkinnes, *FListeBitmapSkinnesReference);
    }
    Recolorier({{&FActivePictures, true}, {&FListeBitmapSkinnes, false}}, FSkinJeuxCouleurs, AJeu, false);
    FSkinJeuxCouleurs = AJeu;
}

bool TSXbsSkinData::ChangeCouleurBitmap(QImage& ABitmap, const TJeuxCouleurs& ASource,
                                        const TJeuxCouleurs* ADestination,
                                        bool AChangeSeulementCouleursDuJeuDeCouleur) const
{
    TListeImagesNommees une = {{QString(), ABitmap}};
    // Letting go of the caller's image leaves the list as its sole holder, so its pixels can be
    // changed without first being duplicated.
    ABitmap = QImage();
    const bool resultat = ChangeCouleurBitmap(une, ASource, ADestination, AChangeSeulementCouleursDuJeuDeCouleur);
    ABitmap = une.front().Image;
    // Recolorier answers true at once when both sets have the same colours, even for a null image,
    // hence the second test.
    return resultat && !ABitmap.isNull();
}

bool TSXbsSkinData::ChangeCouleurBitmap(TListeImagesNommees& AListe, const TJeuxCouleurs& ASource,
                                        const TJeuxCouleurs* ADestination,
                                        bool AChangeSeulementCouleursDuJeuDeCouleur) const
{
    // The list is recognised by its address: mask pictures are skipped only when the caller passes
    // the active pictures themselves, not a copy of them.
    return Recolorier({{&AListe, &AListe == &FActivePictures}}, ASource, ADestination ? *ADestination : FSkinJeuxCouleurs,
                      AChangeSeulementCouleursDuJeuDeCouleur);
}

bool TSXbsSkinData::ChangeCouleurBitmap(QImage& ABitmap, int32_t ACouleurSource, int32_t ACouleurDest,
                                        bool AChangeSeulementCouleursDuJeuDeCouleur)
{
    TBitmapChangeColor recoloriage;
    recoloriage.SetChangeSeulementCouleursDuJeuDeCouleur(AChangeSeulementCouleursDuJeuDeCouleur);
    recoloriage.AjouterCouleursEnCorrespondance(ACouleurSource, ACouleurDest);
    return recoloriage.ChangeImage(ABitmap);
}

bool TSXbsSkinData::ChangeCouleurBitmap(TListeImagesNommees& AListe, int32_t ACouleurSource, int32_t ACouleurDest,
                                        bool AChangeSeulementCouleursDuJeuDeCouleur)
{
    TBitmapChangeColor recoloriage;
    recoloriage.SetChangeSeulementCouleursDuJeuDeCouleur(AChangeSeulementCouleursDuJeuDeCouleur);
    recoloriage.AjouterCouleursEnCorrespondance(ACouleurSource, ACouleurDest);
    // With false the names are not checked, so mask pictures in the list are recoloured too.
    return RecolorierListe(recoloriage, AListe, false);
}

void TSXbsSkinData::AddImageASkinnee(const QImage& ABitmap, const QString& ANom, bool AChangeCouleur,
                                     const TJeuxCouleurs* ASource)
{
    FImagesDuJeu = false;
    QImage image = ABitmap;
    // The copy is added before any recolouring and at the same position as the live picture, since
    // Restaurer and RechargerImagesASkinnees pair the two lists by position.
    if (FListeBitmapSkinnesReference)
        FListeBitmapSkinnesReference->append({ANom, image});
    // Recolouring to the empty set would give every picture one red hue: it waits for a set.
    if (AChangeCouleur && !FSkinJeuxCouleurs.EstVide())
        ChangeCouleurBitmap(image, ASource ? *ASource : JeuxCouleursReference(), nullptr, false);
    FListeBitmapSkinnes.append({ANom, image});
}

void TSXbsSkinData::RechargerImagesASkinnees()
{
    FImagesDuJeu = false;
    for (qsizetype i = 0; i < FListeBitmapSkinnes.size(); ++i) {
        const QString nom = FListeBitmapSkinnes[i].Nom;
        const QImage fraiche = ChargerGraphiqueRessource(TypeClasseGraphique::Bitmap, nom);
        // The untouched copy is renewed as well; otherwise the next set in reference mode would
        // bring the old picture back.
        if (FListeBitmapSkinnesReference && i < FListeBitmapSkinnesReference->size())
            (*FListeBitmapSkinnesReference)[i].Image = fraiche;
        QImage image = fraiche;
        if (!FSkinJeuxCouleurs.EstVide())
            ChangeCouleurBitmap(image, JeuxCouleursReference(), nullptr, false);
        FListeBitmapSkinnes[i].Image = image;
    }
}

// When a name was added twice, the picture added first is returned. Adding a picture can
// invalidate a pointer obtained earlier.
const QImage* TSXbsSkinData::GetImageSkinnee(const QString& ANomImage) const
{
    for (const TImageNommee& image : FListeBitmapSkinnes)
        if (image.Nom == ANomImage)
            return &image.Image;
    return nullptr;
}

void TSXbsSkinData::ChangeCouleurImagesSkinnes(const TJeuxCouleurs* ASource)
{
    FImagesDuJeu = false;
    // Without a current set there is no destination: an empty one would map all seven shades to 0.
    if (FSkinJeuxCouleurs.EstVide())
        return;
    // Only the live pictures change. In reference mode the next set that is applied starts again
    // from the untouched copies, not from this result.
    Recolorier({{&FListeBitmapSkinnes, false}}, ASource ? *ASource : JeuxCouleursReference(), FSkinJeuxCouleurs, false);
}

} // namespace orv
