/*
 * Composes the product's version texts and the main window's title. The five-argument StrVersionOV
 * does the formatting; the shorter overload, NumeroVersionEnChaine and the title all end in it
 * with their own switches. The words come from the dictionary at each call, while the names and
 * the vintage are fixed by the constructor. The title then appends what the two source callbacks
 * report, each part left out when its callback is empty or answers false.
 */
#include "app/information/ImplInformationApplicationOV.h"

#include "app/information/Messages.h"

#include "runtime/traduction/Dictionnaire.h"

#include <algorithm>

namespace orv {

namespace {

const QString KNomProduit = QStringLiteral("ORVANEL");

// The text before or after the version that names the network kind.
QString AvecDetailReseau(const QString& ATexte, TypeApplicationReseau AGenre)
{
    switch (AGenre) {
    case TypeApplicationReseau::AR_Riredivod:
        return ATexte + QLatin1Char(' ') + Txt_(u"SupConstRiredivod1");
    case TypeApplicationReseau::AR_Controleur:
        return Txt_(u"SupVersionControleur") + QLatin1Char(' ') + ATexte;
    case TypeApplicationReseau::AR_Serveur:
        return Txt_(u"SupVersionServeur") + QLatin1Char(' ') + ATexte;
    case TypeApplicationReseau::AR_Client:
        return Txt_(u"SupVersionClient") + QLatin1Char(' ') + ATexte;
    case TypeApplicationReseau::AR_ServiceWeb:
        return Txt_(u"SupVersionServiceWeb") + QLatin1Char(' ') + ATexte;
    case TypeApplicationReseau::AR_ServeurHttp:
        // No space is added here, unlike the other kinds: the translated suffix is glued to the
        // name, as in "ORVANEL.Net".
        return ATexte + Txt_(u"SupVersionNet");
    // Reached when the object's own kind is AR_Defaut too; the text then stays as it came, with no
    // space added.
    case TypeApplicationReseau::AR_Defaut:
        break;
    }
    return ATexte;
}

} // namespace

TInformationApplicationOV::TInformationApplicationOV(const QString& ANomProduit, TypeApplicationReseau AGenre,
                                                     const QString& ANomApplication, const QString& ANomLogicielMajFtp,
                                                     const QString& AIDNomComposant)
    : TInformationApplication(KNomProduit,
                              [] {
                                  // Built in a lambda called on the spot, because the base
                                  // constructor needs the finished version, name included, before
                                  // the body below runs.
                                  TypeVersion v = TypeVersion::FaireVersion(9, 0, 2, 8);
                                  v.SetNomApplication(KNomProduit);
                                  return v;
                              }()),
      FGenreApplicationReseau(AGenre)
{
    FNomProduit = ANomProduit;
    FNomApplication = ANomApplication;
    FMillesime = QStringLiteral("2011");
    // Must follow the two assignments it reads; it gives "ORVANEL 2011" for the standard edition.
    FNomOzmMessage = FNomProduit + QLatin1Char(' ') + FMillesime;
    FIDNomComposant = AIDNomComposant;
    FNomLogicielMajFtp = ANomLogicielMajFtp;
    FTypeProduitSarvex = TypeProduitSarvex::PSX_OV;
}

IPtr<TInformationApplicationOV> TInformationApplicationOV::CreerStandard(TSourcesTitre ASources)
{
    IPtr<TInformationApplicationOV> info = CreerPartage<TInformationApplicationOV>(
        KNomProduit, TypeApplicationReseau::AR_Riredivod, KNomProduit + QLatin1Char(' ') + information::MsgRiredivod(),
        QStringLiteral("ovm"), QStringLiteral("RIREDIVOD"));
    info->SetSourcesTitre(std::move(ASources));
    return info;
}

QString TInformationApplicationOV::NumeroVersionEnChaine(const TypeVersion& AVersion, int32_t, const QString&)
{
    // Detail is off, so the AR_Defaut passed here is not looked at.
    return StrVersionOV(AVersion, 4, TypeApplicationReseau::AR_Defaut, true, false);
}

QString TInformationApplicationOV::StrVersionOV(const TypeVersion& AVersion, int32_t ANiveau,
                                                TypeApplicationReseau AApplicationReseau, bool AAvecNomApplication,
                                                bool AAvecDetailReseau)
{
    QString t = AAvecNomApplication ? FNomProduit : QString();
    // Without detail a space is added here and another before the year, hence the two spaces of
    // "ORVANEL  2011"; with detail only the second one remains.
    if (AAvecDetailReseau) {
        // AR_Defaut from the caller means this object's own kind; another value overrides it for
        // this text only.
        const TypeApplicationReseau genre =
            AApplicationReseau == TypeApplicationReseau::AR_Defaut ? FGenreApplicationReseau : AApplicationReseau;
        t = AvecDetailReseau(t, genre);
    } else
        t += QLatin1Char(' ');
    int32_t niveau = ANiveau;
    const uint32_t v = AVersion.NoVersion;
    if (niveau >= 1) {
        // The inner call formats FVersion through the other overload, which comes back here. It
        // ends because FVersion is 9; a running version of 10 or more would make the two call each
        // other without end.
        if (v >= 10) {
            // A version this program cannot name: only "later than" the running one.
            return t + QLatin1Char(' ') +
                   information::MsgVersionPosterieure().arg(
                       StrVersionOV(2, false, TypeApplicationReseau::AR_Defaut, false));
        }
        if (v >= 4)
            t += QLatin1Char(' ') + QString::number(2002 + v); // 4 is 2006, 9 is 2011
        else {
            t += QLatin1Char(' ') + QString::number(v);
            // A bare "3" is not given: level 1 becomes 2, so 3.1.5 reads "3.1"; a higher level is
            // kept.
            niveau = std::max(niveau, 2);
        }
    }
    if (niveau >= 2)
        t += (v < 4 ? QStringLiteral(".") : QStringLiteral(" - ")) + QString::number(AVersion.NoSousVersion);
    if (niveau >= 3)
        t += QLatin1Char('.') + QString::number(AVersion.NoRelease);
    if (niveau >= 4)
        t += QLatin1Char('.') + QString::number(AVersion.NoSousRelease);
    return t;
}

QString TInformationApplicationOV::StrVersionOV(int32_t ANiveau, bool AAvecDetailReseau,
                                                TypeApplicationReseau AApplicationReseau, bool AAvecNomApplication)
{
    // The two overloads order their flags differently: detail comes before the name here and after
    // it there. A swap would still compile.
    return StrVersionOV(FVersion, ANiveau, AApplicationReseau, AAvecNomApplication, AAvecDetailReseau);
}

QString TInformationApplicationOV::StrTitreApplicationOV()
{
    QString t = StrVersionOV(FVersion, 4, TypeApplicationReseau::AR_Defaut, true, true);
    QString nom;
    bool enModification = false;
    // The callback is tested before it is called, and its outputs are used only when it answers
    // true.
    if (FSources.Utilisateur && FSources.Utilisateur(nom, enModification))
        t += QStringLiteral(" - ") + nom + QLatin1Char(' ') +
             Txt_(enModification ? u"EcranSupEnModification" : u"EcranSupEnConsultation");
    QString fichier;
    bool modifiee = false;
    // An empty file name is refused even when the callback answers true, so no empty brackets come
    // from it. The modified mark goes inside the brackets, before the closing one.
    if (FSources.Base && FSources.Base(fichier, modifiee) && !fichier.isEmpty()) {
        // The name without its extension (a point and three letters).
        t += QStringLiteral(" - [") + fichier.left(std::max<qsizetype>(0, fichier.size() - 4));
        if (modifiee)
            t += QLatin1Char(' ') + Txt_(u"EcranSupModifie");
        t += QLatin1Char(']');
    }
    return t;
}

} // namespace orv
