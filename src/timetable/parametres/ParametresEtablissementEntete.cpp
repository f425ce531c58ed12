/*
 * Holds the header printed for a school: a logo with its size, and numbered lines of text with
 * their fonts, styles and colours. Setters send changes as numbered commands, and
 * TraiterCommandeModification decodes them and calls the setters again. Callers number lines and
 * fonts from 1; the arrays start at 0, and IndiceLigne and IndicePolice stand between the two. The
 * picture takes a path of its own, as BMP bytes: neither the table fields nor TypeInfosLogo, as
 * filled here, carry it.
 */
#include "timetable/parametres/ParametresEtablissementEntete.h"

#include "core/serialisation/FluxSerialisable.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Possede.h"
#include "timetable/parametres/Messages.h"
#include "values/types/ParametreObject.h"

#include <QBuffer>

namespace orv {

// The result is written to the ALIGNEMENTTEXTE field, so these spellings are stored data and not
// mere labels. A value outside the enumeration gives a null string.
QString AlignementTexteEnChaine(TypeAlignementTexte AValeur)
{
    switch (AValeur) {
    case TypeAlignementTexte::at_Gauche: return QStringLiteral("at_Gauche");
    case TypeAlignementTexte::at_Centre: return QStringLiteral("at_Centre");
    case TypeAlignementTexte::at_Droit: return QStringLiteral("at_Droit");
    }
    return QString();
}

namespace {
// The height every default logo is printed at.
constexpr uint32_t HauteurLogoParDefaut = 84;
} // namespace

// Reads a Qt resource; when it cannot be loaded the result is a null image, whose width and height
// are 0.
QImage TParametresEtablissementEntete::LogoParDefaut()
{
    return QImage(QStringLiteral(":/orvanel/LogoParDefaut.png"));
}

// Replaces the picture and its printed size together, without a command of its own. SetBitmapLogo
// runs it inside its own change.
void TParametresEtablissementEntete::ChargerLogoParDefaut()
{
    FBitmapLogo = LogoParDefaut();
    FProportions = true;
    FTailleVerticale = HauteurLogoParDefaut;
    // The width follows from the fixed height and the picture's ratio, cut to a whole number: a
    // picture of 200 x 100 is printed 168 wide and 84 high. The test on the height avoids dividing
    // by zero for a null image.
    FTailleHorizontale = FBitmapLogo.height() > 0
                             ? uint32_t(double(FBitmapLogo.width()) / double(FBitmapLogo.height()) * HauteurLogoParDefaut)
                             : 0;
}

// Resets the whole block by direct writes. The proportions flag and both sizes are set by
// ChargerLogoParDefaut.
void TParametresEtablissementEntete::Initialiser()
{
    FAfficherLeLogo = true;
    ChargerLogoParDefaut();
    FAfficherLeTexte = true;
    FAffichageADroite = true;
    FAlignementTexte = TypeAlignementTexte::at_Gauche;
    for (int32_t i = 0; i < NombreLignesEntete; ++i) {
        FTexte[i].clear();
        FAutorisationTexte[i] = true;
        FHeight[i] = 9;
        FStyle[i] = 0;
        FCouleur[i] = 0;
    }
    // Fonts have an array of their own length, hence a loop apart from that of the lines.
    for (QString& police : FPolice)
        police = QStringLiteral("Arial");
    FAffichageCadre = true;
}

// A null logo gives an empty array, which LogoDepuisBMP reads back as a null logo.
QByteArray TParametresEtablissementEntete::LogoEnBMP() const
{
    QByteArray octets;
    if (FBitmapLogo.isNull())
        return octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    if (!FBitmapLogo.save(&tampon, "BMP"))
        throw EWriteError(parametresov::MsgLogoNonEnregistrable());
    return octets;
}

// Restores the logo without a command and leaves the printed size alone. Empty bytes mean no
// picture here, not the default logo as a null image does in SetBitmapLogo.
void TParametresEtablissementEntete::LogoDepuisBMP(const QByteArray& AOctets)
{
    if (AOctets.isEmpty()) {
        FBitmapLogo = QImage();
        return;
    }
    // Decoded into a local image first, so unreadable bytes throw and the former logo stays in
    // place.
    QImage image;
    if (!image.loadFromData(AOctets, "BMP"))
        throw EReadError(parametresov::MsgLogoIllisible());
    FBitmapLogo = image;
}

void TParametresEtablissementEntete::SetBitmapLogo(const QImage& AImage)
{
    // Every call is a change, backed up as the others: a rollback gives the former logo back.
    const auto stocker = [&] {
        // A null image brings back the default logo along with its size and proportions; another
        // picture keeps the current size.
        if (AImage.isNull())
            ChargerLogoParDefaut();
        else
            FBitmapLogo = AImage;
    };
    // The command carries the stored picture as BMP bytes.
    const auto parametres = [&] {
        // LogoEnBMP reads the stored logo and not AImage, so after a null image the command holds
        // the default logo. This counts on the storing being done before the parameters are built.
        Possede<TFluxSerialisable> flux = Creer<TFluxSerialisable>();
        const QByteArray octets = LogoEnBMP();
        flux->Write(octets.constData(), octets.size());
        IPtr<TParametreObject> valeur = CreerPartage<TParametreObject>();
        // release gives the stream up, so the next call marks the parameter as the one that frees
        // it; without that mark the bytes would have no owner.
        valeur->SetValeur(flux.release());
        valeur->SetLibererValeur(true);
        return QList<IPtr<ICustomParametre>>{IPtr<ICustomParametre>(valeur.get())};
    };
    // Modifier is called directly, since no field is compared with its former value here.
    Modifier(cModifBitmapLogo, stocker, parametres);
}

// Turns a line number starting at 1 into an array index. A number out of range throws before the
// arrays are reached.
int32_t TParametresEtablissementEntete::IndiceLigne(int32_t ALigne)
{
    if (ALigne < 1 || ALigne > NombreLignesEntete)
        throw ERangeError(Format(parametresov::MsgLigneEnteteInexistante(), {int64_t(ALigne), int64_t(NombreLignesEntete)}));
    return ALigne - 1;
}

// Kept apart from IndiceLigne because fonts have their own count; the error text is shared with
// the lines.
int32_t TParametresEtablissementEntete::IndicePolice(int32_t APolice)
{
    if (APolice < 1 || APolice > NombrePolicesEntete)
        throw ERangeError(
            Format(parametresov::MsgLigneEnteteInexistante(), {int64_t(APolice), int64_t(NombrePolicesEntete)}));
    return APolice - 1;
}

namespace {
// Heights and styles are words sent as integers.
QList<IPtr<ICustomParametre>> MotEntete(uint16_t AValeur)
{
    // Widening keeps the full range of the word, 65535 included, and the replay casts it back to
    // 16 bits.
    return {TParametresBase::MakeInteger(int32_t(AValeur), QString())};
}
} // namespace

void TParametresEtablissementEntete::SetAfficherLeLogo(bool AValeur)
{
    ModifierChamp(FAfficherLeLogo, AValeur, cModifAfficherLeLogo);
}
void TParametresEtablissementEntete::SetTailleVerticale(uint32_t AValeur)
{
    // Width and height are set independently: even with the proportions flag on, changing one does
    // not recompute the other.
    ModifierChamp(FTailleVerticale, AValeur, cModifTailleVerticale);
}
void TParametresEtablissementEntete::SetTailleHorizontale(uint32_t AValeur)
{
    ModifierChamp(FTailleHorizontale, AValeur, cModifTailleHorizontale);
}
void TParametresEtablissementEntete::SetAfficherLeTexte(bool AValeur)
{
    ModifierChamp(FAfficherLeTexte, AValeur, cModifAfficherLeTexte);
}
void TParametresEtablissementEntete::SetProportions(bool AValeur)
{
    ModifierChamp(FProportions, AValeur, cModifProportions);
}
void TParametresEtablissementEntete::SetAffichageADroite(bool AValeur)
{
    ModifierChamp(FAffichageADroite, AValeur, cModifAffichageADroite);
}
void TParametresEtablissementEntete::SetAffichageCadre(bool AValeur)
{
    ModifierChamp(FAffichageCadre, AValeur, cModifAffichageCadre);
}
void TParametresEtablissementEntete::SetAlignementTexte(TypeAlignementTexte AValeur)
{
    // An enumeration needs its own parameter builder; it travels as a cardinal, which the replay
    // checks against the last value.
    ModifierChamp(FAlignementTexte, AValeur, cModifAlignementTexte,
                  [&] { return QList<IPtr<ICustomParametre>>{MakeCardinal(uint32_t(AValeur), QString())}; });
}
void TParametresEtablissementEntete::SetTexte(int32_t ALigne, const QString& AValeur)
{
    ModifierChamp(FTexte[IndiceLigne(ALigne)], AValeur, NumeroModifLigne(ALigne, 3));
}
void TParametresEtablissementEntete::SetAutorisationTexte(int32_t ALigne, bool AValeur)
{
    ModifierChamp(FAutorisationTexte[IndiceLigne(ALigne)], AValeur, NumeroModifLigne(ALigne, 4));
}
void TParametresEtablissementEntete::SetPolice(int32_t APolice, const QString& AValeur)
{
    // The font takes field number 5 in the sequence of the line with the same number.
    ModifierChamp(FPolice[IndicePolice(APolice)], AValeur, NumeroModifLigne(APolice, 5));
}
void TParametresEtablissementEntete::SetHeight(int32_t ALigne, uint16_t AValeur)
{
    // The builder sends the word as an integer, matching the GetInteger of the replay.
    ModifierChamp(FHeight[IndiceLigne(ALigne)], AValeur, NumeroModifLigne(ALigne, 6), [&] { return MotEntete(AValeur); });
}
void TParametresEtablissementEntete::SetStyle(int32_t ALigne, uint16_t AValeur)
{
    ModifierChamp(FStyle[IndiceLigne(ALigne)], AValeur, NumeroModifLigne(ALigne, 7), [&] { return MotEntete(AValeur); });
}
void TParametresEtablissementEntete::SetCouleur(int32_t ALigne, int32_t AValeur)
{
    ModifierChamp(FCouleur[IndiceLigne(ALigne)], AValeur, NumeroModifLigne(ALigne, 8));
}

// The getters of the lines share the setters' check, so a wrong number throws ERangeError here
// too.
QString TParametresEtablissementEntete::GetTexte(int32_t ALigne) const
{
    return FTexte[IndiceLigne(ALigne)];
}
bool TParametresEtablissementEntete::GetAutorisationTexte(int32_t ALigne) const
{
    return FAutorisationTexte[IndiceLigne(ALigne)];
}
QString TParametresEtablissementEntete::GetPolice(int32_t APolice) const
{
    return FPolice[IndicePolice(APolice)];
}
uint16_t TParametresEtablissementEntete::GetHeight(int32_t ALigne) const
{
    return FHeight[IndiceLigne(ALigne)];
}
uint16_t TParametresEtablissementEntete::GetStyle(int32_t ALigne) const
{
    return FStyle[IndiceLigne(ALigne)];
}
int32_t TParametresEtablissementEntete::GetCouleur(int32_t ALigne) const
{
    return FCouleur[IndiceLigne(ALigne)];
}

// Returns true once a command number is recognised, even when its content cannot be applied, and
// false for an unknown number. An unreadable logo is the exception and throws.
bool TParametresEtablissementEntete::TraiterCommandeModification(int32_t AIdentifiantMethode,
                                                                 const TDictionnaireParametres& AParametres)
{
    const QString sansNom;
    switch (AIdentifiantMethode) {
    case cModifBitmapLogo: {
        // Both casts yield null when the parameter is absent or of another type, and the command
        // is then dropped as handled.
        auto* parametre = dynamic_cast<TParametreObject*>(AParametres.GetParametre(sansNom));
        auto* flux = parametre ? dynamic_cast<TMemoryStream*>(parametre->Valeur()) : nullptr;
        if (!flux)
            return true;
        // Set before the decoding, so the parameter still owns the stream if the lines below
        // throw.
        parametre->SetLibererValeur(true);
        QImage image;
        // An empty stream passes with a null image, which SetBitmapLogo turns into the default
        // logo. Decoding ends before the block is touched, so a failure changes nothing.
        if (!flux->Donnees().isEmpty() && !image.loadFromData(flux->Donnees(), "BMP"))
            throw EReadError(parametresov::MsgLogoIllisible());
        SetBitmapLogo(image);
        return true;
    }
    case cModifAfficherLeLogo: SetAfficherLeLogo(AParametres.GetBoolean(sansNom)); return true;
    case cModifTailleVerticale: SetTailleVerticale(AParametres.GetCardinal(sansNom)); return true;
    case cModifTailleHorizontale: SetTailleHorizontale(AParametres.GetCardinal(sansNom)); return true;
    case cModifAfficherLeTexte: SetAfficherLeTexte(AParametres.GetBoolean(sansNom)); return true;
    case cModifProportions: SetProportions(AParametres.GetBoolean(sansNom)); return true;
    case cModifAffichageADroite: SetAffichageADroite(AParametres.GetBoolean(sansNom)); return true;
    case cModifAffichageCadre: SetAffichageCadre(AParametres.GetBoolean(sansNom)); return true;
    case cModifAlignementTexte: {
        // Compared before the cast, so that a number past at_Droit never becomes an enumeration
        // value.
        const uint32_t a = AParametres.GetCardinal(sansNom);
        if (a <= uint32_t(TypeAlignementTexte::at_Droit))
            SetAlignementTexte(TypeAlignementTexte(a));
        return true;
    }
    default: break;
    }
    // The setters of the lines: six a line from 9 on.
    if (AIdentifiantMethode < 9)
        return false;
    const int32_t ligne = (AIdentifiantMethode - 9) / 6 + 1;
    const int32_t k = AIdentifiantMethode - 6 * (ligne - 1);
    // Stops a line beyond the last one here, where IndiceLigne would otherwise throw.
    if (ligne > NombreLignesEntete)
        return false;
    switch (k) {
    case 9: SetTexte(ligne, AParametres.GetChaine(sansNom)); break;
    case 10: SetAutorisationTexte(ligne, AParametres.GetBoolean(sansNom)); break;
    case 11:
        // Each line has a number reserved for a font, which keeps the step at six; for a line past
        // the last font the command is accepted without effect.
        if (ligne <= NombrePolicesEntete)
            SetPolice(ligne, AParametres.GetChaine(sansNom));
        break;
    // The cast restores the word that MotEntete widened.
    case 12: SetHeight(ligne, uint16_t(AParametres.GetInteger(sansNom))); break;
    case 13: SetStyle(ligne, uint16_t(AParametres.GetInteger(sansNom))); break;
    case 14: SetCouleur(ligne, AParametres.GetInteger(sansNom)); break;
    // k always lies between 9 and 14 at this point, so this branch just completes the switch.
    default: return false;
    }
    return true;
}

// Copies the fields directly, so no command is sent. A source of another class, or the block
// itself, is ignored.
void TParametresEtablissementEntete::Assign(const TParametresBase& ASource)
{
    const auto* s = dynamic_cast<const TParametresEtablissementEntete*>(&ASource);
    if (!s || s == this)
        return;
    // QImage shares its pixels until one copy is modified, so this is cheap and the two blocks
    // remain independent.
    FBitmapLogo = s->FBitmapLogo;
    FAfficherLeLogo = s->FAfficherLeLogo;
    FTailleVerticale = s->FTailleVerticale;
    FTailleHorizontale = s->FTailleHorizontale;
    FAfficherLeTexte = s->FAfficherLeTexte;
    FProportions = s->FProportions;
    FAffichageADroite = s->FAffichageADroite;
    FAffichageCadre = s->FAffichageCadre;
    FAlignementTexte = s->FAlignementTexte;
    for (int32_t i = 0; i < NombreLignesEntete; ++i) {
        FTexte[i] = s->FTexte[i];
        FAutorisationTexte[i] = s->FAutorisationTexte[i];
        FHeight[i] = s->FHeight[i];
        FStyle[i] = s->FStyle[i];
        FCouleur[i] = s->FCouleur[i];
    }
    for (int32_t i = 0; i < NombrePolicesEntete; ++i)
        FPolice[i] = s->FPolice[i];
}

// Fills a plain record with the settings; the picture is left out and has to be fetched
// separately.
void TParametresEtablissementEntete::RemplirInfosLogo(TypeInfosLogo& AInfosLogo) const
{
    AInfosLogo.AfficherLeLogo = FAfficherLeLogo;
    // TailleR takes the width and TailleB the height.
    AInfosLogo.TailleR = FTailleHorizontale;
    AInfosLogo.TailleB = FTailleVerticale;
    AInfosLogo.AfficherLeTexte = FAfficherLeTexte;
    AInfosLogo.Proportions = FProportions;
    AInfosLogo.AffichageADroite = FAffichageADroite;
    AInfosLogo.AffichageCadre = FAffichageCadre;
    for (int32_t i = 0; i < NombreLignesEntete; ++i) {
        AInfosLogo.Texte[i] = FTexte[i];
        AInfosLogo.AutorisationTexte[i] = FAutorisationTexte[i];
        AInfosLogo.Height[i] = FHeight[i];
        AInfosLogo.Style[i] = FStyle[i];
        AInfosLogo.Couleur[i] = FCouleur[i];
    }
    for (int32_t i = 0; i < NombrePolicesEntete; ++i)
        AInfosLogo.Police[i] = FPolice[i];
    AInfosLogo.AlignementTexte = FAlignementTexte;
}

TypeInfosLogo TParametresEtablissementEntete::GetInfosLogo() const
{
    TypeInfosLogo infos;
    RemplirInfosLogo(infos);
    return infos;
}

// Goes through the setters, so each field that differs becomes a separate command rather than one
// for the whole record. The logo picture keeps its current value.
void TParametresEtablissementEntete::SetInfosLogo(const TypeInfosLogo& AInfosLogo)
{
    SetAfficherLeLogo(AInfosLogo.AfficherLeLogo);
    SetTailleHorizontale(AInfosLogo.TailleR);
    SetTailleVerticale(AInfosLogo.TailleB);
    SetAfficherLeTexte(AInfosLogo.AfficherLeTexte);
    SetProportions(AInfosLogo.Proportions);
    SetAffichageADroite(AInfosLogo.AffichageADroite);
    SetAffichageCadre(AInfosLogo.AffichageCadre);
    for (int32_t n = 1; n <= NombreLignesEntete; ++n) {
        // Setters count lines from 1 while the record's arrays start at 0, hence n beside n - 1.
        SetTexte(n, AInfosLogo.Texte[n - 1]);
        SetAutorisationTexte(n, AInfosLogo.AutorisationTexte[n - 1]);
        SetHeight(n, AInfosLogo.Height[n - 1]);
        SetStyle(n, AInfosLogo.Style[n - 1]);
        SetCouleur(n, AInfosLogo.Couleur[n - 1]);
    }
    for (int32_t n = 1; n <= NombrePolicesEntete; ++n)
        SetPolice(n, AInfosLogo.Police[n - 1]);
    SetAlignementTexte(AInfosLogo.AlignementTexte);
}

// Declares one record of fields whose names GetValeursStructure uses as keys; the two must change
// together.
bool TParametresEtablissementEntete::GetInfosStructure(TAssociationStringObject&, TStructureTable* AInfos)
{
    AInfos->SetNomTable(QStringLiteral("ORV_PARAM_BASES_ETABL"));
    AInfos->AjouterChamp(FairePossede<TStructureChampBoolean>(QStringLiteral("AFFICHERLELOGO")));
    AInfos->AjouterChamp(FairePossede<TStructureChampCardinal>(QStringLiteral("TAILLEVERTICALE")));
    AInfos->AjouterChamp(FairePossede<TStructureChampCardinal>(QStringLiteral("TAILLEHORIZONTALE")));
    AInfos->AjouterChamp(FairePossede<TStructureChampBoolean>(QStringLiteral("AFFICHERLETEXTE")));
    AInfos->AjouterChamp(FairePossede<TStructureChampBoolean>(QStringLiteral("PROPORTIONS")));
    AInfos->AjouterChamp(FairePossede<TStructureChampBoolean>(QStringLiteral("AFFICHAGEADROITE")));
    AInfos->AjouterChamp(FairePossede<TStructureChampBoolean>(QStringLiteral("AFFICHAGECADRE")));
    // The alignment is stored as the text from AlignementTexteEnChaine, not as a number.
    AInfos->AjouterChamp(FairePossede<TStructureChampChaine>(QStringLiteral("ALIGNEMENTTEXTE"), 50));
    for (int32_t n = 1; n <= NombrePolicesEntete; ++n)
        AInfos->AjouterChamp(FairePossede<TStructureChampChaine>(QStringLiteral("POLICE_L%1").arg(n), 255));
    // The line number is part of the field name, so one more line means five more fields, besides
    // those of the fonts declared above.
    for (int32_t n = 1; n <= NombreLignesEntete; ++n) {
        AInfos->AjouterChamp(FairePossede<TStructureChampChaine>(QStringLiteral("TEXTE_L%1").arg(n), 255));
        AInfos->AjouterChamp(FairePossede<TStructureChampBoolean>(QStringLiteral("AUTORISATIONTEXTE_L%1").arg(n)));
        AInfos->AjouterChamp(FairePossede<TStructureChampInteger>(QStringLiteral("HEIGHT_L%1").arg(n)));
        AInfos->AjouterChamp(FairePossede<TStructureChampInteger>(QStringLiteral("STYLE_L%1").arg(n)));
        AInfos->AjouterChamp(FairePossede<TStructureChampCouleur>(QStringLiteral("COULEUR_L%1").arg(n)));
    }
    return true;
}

// The record number goes unused, as the block fills a single record.
void TParametresEtablissementEntete::GetValeursStructure(TDictionnaireStructureChamp& AChamps, int32_t)
{
    AChamps.GetChamp(QStringLiteral("AFFICHERLELOGO"))->SetValeur(FAfficherLeLogo);
    AChamps.GetChamp(QStringLiteral("TAILLEVERTICALE"))->SetValeur(FTailleVerticale);
    AChamps.GetChamp(QStringLiteral("TAILLEHORIZONTALE"))->SetValeur(FTailleHorizontale);
    AChamps.GetChamp(QStringLiteral("AFFICHERLETEXTE"))->SetValeur(FAfficherLeTexte);
    AChamps.GetChamp(QStringLiteral("PROPORTIONS"))->SetValeur(FProportions);
    AChamps.GetChamp(QStringLiteral("AFFICHAGEADROITE"))->SetValeur(FAffichageADroite);
    AChamps.GetChamp(QStringLiteral("AFFICHAGECADRE"))->SetValeur(FAffichageCadre);
    AChamps.GetChamp(QStringLiteral("ALIGNEMENTTEXTE"))->SetValeur(AlignementTexteEnChaine(FAlignementTexte));
    for (int32_t n = 1; n <= NombrePolicesEntete; ++n)
        AChamps.GetChamp(QStringLiteral("POLICE_L%1").arg(n))->SetValeur(FPolice[n - 1]);
    for (int32_t n = 1; n <= NombreLignesEntete; ++n) {
        AChamps.GetChamp(QStringLiteral("TEXTE_L%1").arg(n))->SetValeur(FTexte[n - 1]);
        AChamps.GetChamp(QStringLiteral("AUTORISATIONTEXTE_L%1").arg(n))->SetValeur(FAutorisationTexte[n - 1]);
        // Height and style are unsigned words in memory, widened to the signed integer their
        // fields were declared with.
        AChamps.GetChamp(QStringLiteral("HEIGHT_L%1").arg(n))->SetValeur(int32_t(FHeight[n - 1]));
        AChamps.GetChamp(QStringLiteral("STYLE_L%1").arg(n))->SetValeur(int32_t(FStyle[n - 1]));
        AChamps.GetChamp(QStringLiteral("COULEUR_L%1").arg(n))->SetValeur(FCouleur[n - 1]);
    }
}

// The meta-classes of the classes of ParametresEtablissementEntete.h, made here once.
ORV_META_CLASSE_DEFINIE(TParametresEtablissementEntete, TParametresBaseOV)

} // namespace orv
