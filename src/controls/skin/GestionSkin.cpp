/*
 * Keeps a numbered row of skin data and dresses forms, menus and pictures with them. The
 * constructor sorts the colour sets and checks the skin; AfterConstruction then lets the subclass
 * fill the slots from 0 upwards and subscribes to the change of window colours. Requests go
 * through a check of the slot number that throws when it is out of range. Slot 1 has a special
 * part: it is the default, it dresses the forms made through the program's creator, and it follows
 * the colours the user picks. The installer at the end builds the manager, gives the slots their
 * default sets and registers it where DonnerGestionSkin looks for it.
 */
#include "controls/skin/GestionSkin.h"

#include "controls/couleurs/UtilitairesCouleur.h"
#include "controls/images/GraphiqueRessource.h"
#include "controls/skin/CouleurFenetreEvenements.h"
#include "controls/skin/Messages.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/skin/Skinnable.h"
#include "controls/socle/MessageOzm.h"
#include "controls/socle/Skin.h"
#include "core/objet/DictionnaireExtensions.h"
#include "core/objet/MulticastEvent.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Locale.h"
#include "platform/rtl/Possede.h"

#include <QFile>
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace orv {

namespace {

// Lowers (or raises) the saturation and luminance of a colour by points of their 0-100 scales.
int32_t DecalerSaturationLuminance(int32_t ACouleur, double ADecalage)
{
    double teinte = 0;
    double saturation = 0;
    double luminance = 0;
    TUtilitairesCouleur::RGBtoHSL(ACouleur, teinte, saturation, luminance);
    // The hue is left alone. A shift of 1 adds 0.3 point of saturation and 0.07 of luminance, and
    // -1 takes the same away, so the colour changes very slightly.
    return TUtilitairesCouleur::HSLtoRGB(teinte, saturation + 0.3 * ADecalage, luminance + 0.07 * ADecalage);
}

// A static inside a function is built on first use, so the creator exists even when another file
// asks for it during its own static initialisation. Both functions below work on this one object.
TCreationFormulaire& CreationFormulaireProgramme()
{
    static TCreationFormulaire creation;
    return creation;
}

} // namespace

TCreationFormulaire DefinirCreationFormulaireParDefaut(TCreationFormulaire ACreation)
{
    // The former creator is handed back so that the caller can restore it. Managers already built
    // are not affected: each took its own copy in its constructor.
    return std::exchange(CreationFormulaireProgramme(), std::move(ACreation));
}

const TCreationFormulaire& CreationFormulaireParDefaut()
{
    return CreationFormulaireProgramme();
}

IPtr<IGestionSkin> DonnerGestionSkin()
{
    // The answer is null as long as no manager has been registered, so callers have to test it.
    return DonnerExtension<IGestionSkin>();
}

TGestionSkin::TGestionSkin(const QString& ANomFichierSkin, TMulticastEventsManager* AGestionnaireEvenements)
    : FNomFileSkin(ANomFichierSkin), FGestionnaireEvenements(AGestionnaireEvenements),
      FCreationFormulaire(CreationFormulaireParDefaut())
{
    FListeCouleurs = CatalogueJeuxCouleurs();
    // Positions given to NomJeuxCouleurs and GetJeuxCouleurs refer to this sorted copy, not to the
    // catalogue. A stable sort leaves sets of equal name in catalogue order.
    std::stable_sort(FListeCouleurs.begin(), FListeCouleurs.end(),
                     [](const TJeuxCouleurs& AGauche, const TJeuxCouleurs& ADroite) {
                         return AnsiCompareStr(AGauche.Nom, ADroite.Nom) < 0;
                     });
    // Has to be done before AfterConstruction, because the skin data built there load the skin
    // under the name that this check may clear.
    VerifierFichierSkin();
}

void TGestionSkin::AfterConstruction()
{
    TObjetInterfacable::AfterConstruction();
    // Virtual: the subclasses choose the skin data once they are built.
    CreerLesSkinData();
    // Subscribing comes after the slots exist, so the handler finds them in place. Without an
    // events manager, the skin data simply do not follow the user's colour changes.
    if (FGestionnaireEvenements)
        FGestionnaireEvenements->Event<TJeuCouleursFenetreChangeEvent>().Add(
            TJeuCouleursFenetreChangeEvent::De<&TGestionSkin::SurChangementJeuCouleursFenetre>(this));
}

TGestionSkin::~TGestionSkin()
{
    // The delegate is rebuilt from the same method and object so that Remove finds the one added.
    // Left in place, it would call a destroyed object. The events manager is held by plain pointer
    // and used here, so it must outlive this object.
    if (FGestionnaireEvenements)
        FGestionnaireEvenements->Event<TJeuCouleursFenetreChangeEvent>().Remove(
            TJeuCouleursFenetreChangeEvent::De<&TGestionSkin::SurChangementJeuCouleursFenetre>(this));
}

void TGestionSkin::VerifierFichierSkin()
{
    // The skin is compiled into the program: its description is a resource under its name.
    if (FNomFileSkin.isEmpty()
        || QFile::exists(QStringLiteral(":/orvanel/skins/%1/skin.json").arg(FNomFileSkin)))
        return;
    OzmMessage(true, skin::MsgFichierSkinAbsent(), QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
    // An empty name means no skin: CreerSkinData then skips the loading, and the user is told once
    // here instead of for each skin data.
    FNomFileSkin.clear();
}

void TGestionSkin::DefinirCreationFormulaire(TCreationFormulaire ACreation)
{
    // Changes this manager alone; the program-wide creator keeps its value.
    FCreationFormulaire = std::move(ACreation);
}

void TGestionSkin::VerifierNumero(int32_t ANumero) const
{
    // Slots run from 0 to the size less one. The size is converted to a signed type so that a
    // negative number is compared as such.
    if (ANumero < 0 || ANumero >= static_cast<int32_t>(FListSkinData.size()))
        throw EArgumentException(skin::MsgArgumentHorsLimites());
}

Possede<TSXbsSkinData> TGestionSkin::CreerSkinData()
{
    // The caller owns the result, which is in no slot until DefinirSkinData takes it.
    auto skinData = FairePossede<TSXbsSkinData>();
    if (!FNomFileSkin.isEmpty())
        skinData->ChargerSkin(FNomFileSkin);
    skinData->SetEffetsSkin(false);
    return skinData;
}

void TGestionSkin::CreerSkinDataAvecImages(int32_t ANumero, std::initializer_list<TImageASkinner> AImages)
{
    Possede<TSXbsSkinData> skinData = CreerSkinData();
    for (const TImageASkinner& image : AImages) {
        const QString ressource = QString::fromUtf8(image.Ressource);
        // A picture is found later under its Nom, or under its resource name when Nom is null. For
        // instance, the entry DeployerPourListe with the name DeployerPourLigne is loaded from the
        // first and asked for by the second.
        skinData->AddImageASkinnee(ChargerGraphiqueRessource(TypeClasseGraphique::Bitmap, ressource),
                                   image.Nom ? QString::fromUtf8(image.Nom) : ressource, image.Recolorier);
    }
    DefinirSkinData(ANumero, std::move(skinData));
}

void TGestionSkin::DefinirSkinData(int32_t ANumero, Possede<TSXbsSkinData> ASkinData)
{
    // A number equal to the size is accepted and adds a slot at the end; anything beyond is
    // refused, so there are no gaps. With two slots, 0 and 1 replace, 2 adds and 3 throws.
    if (ANumero < 0 || ANumero > static_cast<int32_t>(FListSkinData.size()))
        throw EArgumentException(skin::MsgArgumentHorsLimites());
    // Erasing destroys the former skin data, so a pointer obtained from GetSkinData for this slot
    // is no longer valid. The new one goes in at the same place, and the other slots keep their
    // numbers.
    if (ANumero < static_cast<int32_t>(FListSkinData.size()))
        FListSkinData.erase(FListSkinData.begin() + ANumero);
    // Done here and not in CreerSkinDataAvecImages, so that skin data built in another way also
    // get the title pictures. ASkinData must not be null.
    AjouterImagesBandeauTitre(*ASkinData);
    // The first set of a skin data recolours nothing: its pictures are drawn in the reference set.
    ASkinData->SetSkinJeuxCouleurs(JeuxCouleursReference());
    FListSkinData.insert(FListSkinData.begin() + ANumero, std::move(ASkinData));
}

void TGestionSkin::RechargerImagesSkinnees()
{
    for (const Possede<TSXbsSkinData>& skinData : FListSkinData)
        skinData->RechargerImagesASkinnees();
}

TSXbsSkinData* TGestionSkin::GetSkinData(int32_t ANumero)
{
    VerifierNumero(ANumero);
    // The slot keeps ownership: the pointer is good until the slot is replaced or the manager is
    // destroyed.
    return FListSkinData[static_cast<size_t>(ANumero)].get();
}

QWidget* TGestionSkin::CreerFicheSkinnee(const TClasseFiche& AClasse, QWidget* AProprietaire, int32_t ANumero)
{
    // Checked before the form is built, so a wrong number costs no construction.
    VerifierNumero(ANumero);
    // Held until it is skinned: a refused form is freed, whatever its owner.
    Possede<QWidget> fiche(AClasse ? AClasse(AProprietaire) : nullptr);
    // Three cases end here: no class given, a class that made nothing, and a widget that is not a
    // top-level window.
    if (!fiche || !fiche->isWindow())
        throw EInvalidCast(skin::MsgPasUneFiche());
    AppliquerSkinData(fiche.get(), ANumero);
    // From here on the form is no longer freed by this function and belongs to its owner or to the
    // caller.
    return fiche.release();
}

void TGestionSkin::CreerFormulaireSkinne(const TClasseFiche& AClasse, QWidget*& AReference)
{
    VerifierNumero(1);
    // The manager's own creator, when there is one, gets the class and decides how to build the
    // form; otherwise the class is called without an owner. The reference is set before the
    // skinning, so it already holds the form if AppliquerSkinData throws, and unlike
    // CreerFicheSkinnee nothing is freed here.
    AReference = FCreationFormulaire ? FCreationFormulaire(AClasse) : (AClasse ? AClasse(nullptr) : nullptr);
    if (!AReference)
        throw EInvalidCast(skin::MsgPasUneFiche());
    AppliquerSkinData(AReference, 1);
}

void TGestionSkin::AppliquerSkinData(QWidget* AFiche, int32_t ANumero)
{
    TSXbsSkinData* skinData = GetSkinData(ANumero);
    // A cross cast from the widget to an interface it may implement. It gives null both for a form
    // without the interface and for a null form, so the two end in the same exception.
    auto* skinnable = dynamic_cast<ISkinnable*>(AFiche);
    if (!skinnable)
        throw EInvalidCast(skin::MsgInterfaceNonSupportee());
    skinnable->SetSXSkinData(skinData);
}

void TGestionSkin::AppliquerCouleursMenu(TCouleursMenuSkinne& AMenu, int32_t ANumero)
{
    // The colours are copied as they are at this moment: after a change of set, the menu keeps the
    // old ones until this is called again. The end colour of the gradient and the bar width are
    // left as they were.
    const TJeuxCouleurs& c = GetSkinData(ANumero)->SkinJeuxCouleurs();
    AMenu.Degrade = false;
    AMenu.Color = c.CouleurMoyen1;
    AMenu.BarColor = c.CouleurMoyen1;
    AMenu.SelectedColor = c.CouleurFoncee;
    AMenu.SelectedBorderColor = c.CouleurMoyen1;
    AMenu.SeparatorColor = c.CouleurFoncee;
}

void TGestionSkin::AppliquerCouleursMenuDegrade(TCouleursMenuSkinne& AMenu, int32_t ANumero)
{
    const TJeuxCouleurs& c = GetSkinData(ANumero)->SkinJeuxCouleurs();
    AMenu.Degrade = true;
    // The gradient goes from the light colour, made slightly duller and darker, to the medium one,
    // made slightly livelier and lighter. The remaining colours are those of the plain menu.
    AMenu.Color = DecalerSaturationLuminance(c.CouleurLight, -1);
    AMenu.EndGradientColor = DecalerSaturationLuminance(c.CouleurMoyen1, +1);
    AMenu.BarWidth = 10;
    AMenu.BarColor = c.CouleurMoyen1;
    AMenu.SelectedColor = c.CouleurFoncee;
    AMenu.SelectedBorderColor = c.CouleurMoyen1;
    AMenu.SeparatorColor = c.CouleurFoncee;
}

const QImage* TGestionSkin::GetImageSkinnee(const QString& ANom, int32_t ANumero)
{
    return GetSkinData(ANumero)->GetImageSkinnee(ANom);
}

TJeuxCouleurs TGestionSkin::GetJeuxCouleursSkinData(int32_t ANumero)
{
    return GetSkinData(ANumero)->SkinJeuxCouleurs();
}

TSXbsSkinData* TGestionSkin::GetSkinDataParDefaut()
{
    // Throws when fewer than two slots exist; it does not answer null.
    return GetSkinData(1);
}

TJeuxCouleurs TGestionSkin::GetJeuxCouleursParDefaut(int32_t ANumero)
{
    // Answers the set recorded by SetJeuxCouleursParDefaut, not the one in use: a colour picked by
    // the user leaves it unchanged. A slot for which none was recorded throws, even though the
    // slot exists.
    const auto it = FJeuxCouleursParDefaut.constFind(ANumero);
    if (it == FJeuxCouleursParDefaut.constEnd())
        throw EListError(skin::MsgElementIntrouvable());
    return *it;
}

void TGestionSkin::SetJeuxCouleursParDefaut(int32_t ANumero, const TJeuxCouleurs& AJeu)
{
    // Fetching the skin data first makes a wrong number throw before the table is touched, so no
    // default is recorded for a missing slot.
    TSXbsSkinData* skinData = GetSkinData(ANumero);
    FJeuxCouleursParDefaut.insert(ANumero, AJeu);
    skinData->SetSkinJeuxCouleurs(AJeu);
}

QImage TGestionSkin::ChargerImageSkinnee(const QString& ANom, int32_t ANumero, bool ASeulementCouleursDuJeu)
{
    TSXbsSkinData* skinData = GetSkinData(ANumero);
    // The picture is loaded anew at each call and recoloured on its own, starting from the
    // reference set it is drawn in. It is not added to the skin data, so RechargerImagesSkinnees
    // does not reach it and the caller must ask again after a change of set.
    QImage image = ChargerGraphiqueRessource(TypeClasseGraphique::Bitmap, ANom);
    skinData->ChangeCouleurBitmap(image, JeuxCouleursReference(), nullptr, ASeulementCouleursDuJeu);
    return image;
}

void TGestionSkin::AjouterImagesBandeauTitre(TSXbsSkinData& ASkinData)
{
    for (const char* nom : {"CroixPourFermetureFenetre", "MonsieurFiche", "OutilsPourBandeauTitre", "PhotoPourBandeauTitre",
                            "ContactPourBandeauTitre", "PunaisePourBandeauTitre", "AssistantSaisieAppreciation",
                            "PleinEcranPourBandeauTitre"}) {
        const QString n = QString::fromUtf8(nom);
        ASkinData.AddImageASkinnee(ChargerGraphiqueRessource(TypeClasseGraphique::Bitmap, n), n, false);
    }
}

int32_t TGestionSkin::NombreJeuxCouleurs()
{
    return static_cast<int32_t>(FListeCouleurs.size());
}

QString TGestionSkin::NomJeuxCouleurs(int32_t APosition)
{
    if (APosition < 0)
        throw EArgumentException(skin::MsgArgumentHorsLimites());
    // A position past the end gives an empty name, while a negative one throws. GetJeuxCouleurs
    // draws the same line but answers the grey set past the end.
    return APosition < NombreJeuxCouleurs() ? FListeCouleurs[APosition].Nom : QString();
}

bool TGestionSkin::ChercherJeuxCouleurs(const QString& ANom, TJeuxCouleurs& AJeu)
{
    // Case is ignored and the first match in sorted order wins. When nothing matches, AJeu keeps
    // what the caller had put in it.
    for (const TJeuxCouleurs& jeu : FListeCouleurs)
        if (jeu.Nom.compare(ANom, Qt::CaseInsensitive) == 0) {
            AJeu = jeu;
            return true;
        }
    return false;
}

TJeuxCouleurs TGestionSkin::GetJeuxCouleurs(int32_t APosition)
{
    if (APosition < 0)
        throw EArgumentException(skin::MsgArgumentHorsLimites());
    return APosition < NombreJeuxCouleurs() ? FListeCouleurs[APosition] : JeuxCouleursGris();
}

void TGestionSkin::SurChangementJeuCouleursFenetre(const TJeuxCouleurs& AJeu)
{
    // A subclass may have filled fewer than two slots; the event is then ignored, the light colour
    // included.
    if (FListSkinData.size() < 2)
        return;
    // The other slots keep their colours, and so does the default recorded for slot 1, which can
    // still be used to go back.
    FListSkinData[1]->SetSkinJeuxCouleurs(AJeu);
    DefinirCouleurClaireSkinCourant(AJeu.CouleurClaire);
}

IPtr<IGestionSkin> InstallerGestionSkinApplication(TMulticastEventsManager* AGestionnaireEvenements)
{
    IPtr<TGestionSkinClientGraphique> gestion =
        CreerPartage<TGestionSkinClientGraphique>(QStringLiteral("OVSkin2011.skn"), AGestionnaireEvenements);
    TJeuxCouleurs azur;
    TJeuxCouleurs souris;
    gestion->ChercherJeuxCouleurs(QStringLiteral("Azur"), azur);
    gestion->ChercherJeuxCouleurs(QStringLiteral("Souris"), souris);
    // Slots 0 to 3 must exist by now, or GetSkinData throws. They do, because the class built
    // above fills four of them. These sets replace the reference set that DefinirSkinData gave
    // each slot.
    gestion->SetJeuxCouleursParDefaut(0, azur);
    for (int32_t n : {1, 3, 2})
        gestion->SetJeuxCouleursParDefaut(n, souris);
    // Registered last, so whoever finds the manager through DonnerGestionSkin gets it with its
    // slots and colours in place.
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionSkin::IID, IPtr<IInterface>(gestion));
    return IPtr<IGestionSkin>(gestion);
}

// ---- the program's skin data

void TGestionSkinOV::CreerLesSkinData()
{
    // The order matters: DefinirSkinData accepts at most the next free slot, so making slot 1
    // before slot 0 would throw.
    CreerSkinDataPrincipale();
    CreerSkinDataFiches();
}

void TGestionSkinOV::CreerSkinDataPrincipale()
{
    // Entries with a single text keep their resource name and are not marked for recolouring.
    // Those written with nullptr and true also keep it, but ask for recolouring.
    CreerSkinDataAvecImages(
        0, {{"+AjoutItem"},
            {"+RetraitItem"},
            {"BtnVide"},
            {"Btn3Points"},
            {"Btn3PointsPetit"},
            {"ModifEnMultiSelection"},
            {"FlecheVersLeHautPourListe"},
            {"FlecheVersLeBasPourListe"},
            {"crayon"},
            {"DeployerDetailLigne"},
            {"choixFamille"},
            {"IntervertirColonne"},
            {"CumulSombre"},
            {"CumulFonce"},
            {"CumulMoyen"},
            {"CumulClair"},
            {"CumulLight"},
            {"CumulerListe"},
            {"BtnPeriodeSkine"},
            {"DeployerPourListe", "DeployerPourLigne"},
            {"DeployerDetailLigneFerme"},
            {"DeployerDetailLigneOuvert"},
            {"InsererImage"},
            {"CorrecteurOrthographe"},
            {"AfficherCoursPromo+TD", nullptr, true},
            {"AfficherCoursTD+Promo", nullptr, true},
            {"AfficherCoursTD+TD", nullptr, true},
            {"AfficherCoursGroupe+Promo+TD", nullptr, true},
            {"BtnCoursNonPlaces", nullptr, true},
            {"Corbeille"},
            {"Duplication"},
            {"AfficherCours+DemandeReservation"},
            {"OeilPourScrollInactif"}});
}

void TGestionSkinOV::CreerSkinDataFiches()
{
    // This slot serves as the default, so a picture wanted through GetSkinDataParDefaut has to be
    // listed here: being in slot 0 is not enough, as each skin data has its own pictures.
    CreerSkinDataAvecImages(1, {{"+AjoutItem"},
                                {"+RetraitItem"},
                                {"BtnVide"},
                                {"BtnListeVide"},
                                {"Btn3Points"},
                                {"Btn3PointsPetit"},
                                {"ModifEnMultiSelection"},
                                {"TriCurseur"},
                                {"FlecheVersLeHautPourListe"},
                                {"FlecheVersLeBasPourListe"},
                                {"AgrandissementFicheCours"},
                                {"crayon"},
                                {"DeployerDetailLigne"},
                                {"CumulFonce"},
                                {"CumulMoyen"},
                                {"CumulClair"},
                                {"CumulLight"},
                                {"CumulerListe"},
                                {"BtnPeriodeSkine"},
                                {"choixFamille"},
                                {"AgrandissementFicheCours"},
                                {"IntervertirColonne"},
                                {"IntervertirLigneDerriere"},
                                {"IntervertirLigneDevant"},
                                {"DeployerDetailLigneFerme"},
                                {"DeployerDetailLigneOuvert"},
                                {"TriPourParametres"},
                                {"TexteCentre"},
                                {"TexteFerGauche"},
                                {"TexteFerDroite"},
                                {"OeilPourScrollInactif"}});
}

void TGestionSkinClientGraphique::CreerLesSkinData()
{
    // The inherited part fills slots 0 and 1, which have to be there before 2 and 3 can be added.
    TGestionSkinOV::CreerLesSkinData();
    CreerSkinDataEcranPrincipal();
    CreerSkinDataFicheCours();
}

void TGestionSkinClientGraphique::CreerSkinDataEcranPrincipal()
{
    // The short list is completed by the title pictures that DefinirSkinData adds to whatever it
    // stores.
    CreerSkinDataAvecImages(2, {{"Btn3PointsPetit"}, {"BtnPeriodeSkine"}});
}

void TGestionSkinClientGraphique::CreerSkinDataFicheCours()
{
    CreerSkinDataAvecImages(3, {{"+AjoutItem"}, {"BtnPeriodeSkine"}, {"AgrandissementFicheCours"}});
}

} // namespace orv
