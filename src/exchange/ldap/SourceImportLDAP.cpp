/*
 * Turns a directory search into import rows: InitialiserSource opens the session and starts the
 * search, ProchainTupleImport moves to the next entry, ImporterTuple hands that entry's values
 * over as text, and FinaliserSource drops the search. The session and the schema read with it are
 * opened on first need, then shared by the class listing, the columns and the rows. A running
 * search refers to the connection, so it is released before the connection is replaced. Library
 * errors met while binding or searching leave as EErreurRechercheLDAP; a failed schema read is
 * absorbed.
 */
#include "exchange/ldap/SourceImportLDAP.h"

#include "exchange/ldap/Messages.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/moteur/OptionsFormatImportExport.h"
#include "platform/rtl/DateTime.h"
#include "runtime/application/Progression.h"

#include <QDate>
#include <QVariant>

namespace orv {

// The URL and the root are joined with nothing between them, so AURL must bring its closing slash.
// FOptionsPropres owns the format options, and the inherited FOptionsFormat only points at them.
TSourceImportLDAP::TSourceImportLDAP(const QString& ALogin, const QString& APassword, const QString& AURL,
                                     const QString& ARacine, const QString& AFiltreRequete,
                                     TParametresConnexionLDAP AParametres)
    : FURL(AURL),
      FRacine(ARacine),
      FLogin(ALogin),
      FPassword(APassword),
      FObjetRequete(AURL + ARacine),
      FFiltreRequete(AFiltreRequete),
      FParametres(std::move(AParametres)),
      FOptionsPropres(FairePossede<TOptionsFormatImportExport>())
{
    FOptionsPropres->SetTypeFormat(TypeFormatImportExport::ieFormatString);
    FOptionsFormat = FOptionsPropres.get();
}

// Defined here because the header only forward-declares TOptionsFormatImportExport. Members die in
// reverse order of declaration, so FRecherche goes before the FConnexion it refers to.
TSourceImportLDAP::~TSourceImportLDAP() = default;

TOptionsFormatImportExport* TSourceImportLDAP::GetOptionsFormat() const { return FOptionsFormat; }

void TSourceImportLDAP::Connecter(const QString& AMessageEchec)
{
    // An open session is kept as it is: login, password and server address are read only when a
    // new one is opened.
    if (FConnexion && FConnexion->Ouverte())
        return;
    FRecherche.reset();
    FConnexion = FairePossede<TConnexionLDAP>(FParametres);
    try {
        FConnexion->Ouvrir(AnalyserAdresseLDAP(FObjetRequete), FConnexionAnonyme, FLogin, FPassword);
    } catch (const EErreurLDAP& e) {
        FConnexion.reset();
        throw EErreurRechercheLDAP(AMessageEchec.isEmpty() ? e.Message() : AMessageEchec);
    }
    FSchema = FairePossede<TSchemaLDAP>();
    try {
        FSchema->Lire(*FConnexion);
    } catch (const EErreurLDAP&) {
        // A server that gives no schema gives no columns; its entries are still read.
    }
}

void TSourceImportLDAP::LancerRecherche(TRechercheLDAP& ARecherche, const QString& AFiltre,
                                        const QStringList& AAttributs, int32_t ALimite)
{
    try {
        // The root is taken from FObjetRequete at each search, so a SetObjet made after the bind
        // changes where the next search starts.
        ARecherche.Lancer(AnalyserAdresseLDAP(FObjetRequete).Racine, AFiltre, AAttributs, ALimite);
    } catch (const EErreurLDAP& e) {
        if (e.Code() == 4) // the server's size limit, without pages
            throw EErreurRechercheLDAP(e.Message());
        throw EErreurRechercheLDAP(LoadResString(ImportLDAP_RS_RechercheInterrompue));
    }
}

void TSourceImportLDAP::ListerObjectClasses(QStringList& AListe)
{
    Connecter(LoadResString(ImportLDAP_RS_ConnexionImpossible));
    const QString attribut = QStringLiteral("objectclass");
    TRechercheLDAP recherche(*FConnexion);
    // Neither the row filter nor FNombreLignes applies here: the classes are gathered from all the
    // entries under the root.
    LancerRecherche(recherche, QStringLiteral("(objectclass=*)"), {attribut}, 0);
    try {
        while (recherche.Suivant())
            for (const QByteArray& v : recherche.Valeurs(attribut)) {
                const QString classe = QString::fromUtf8(v);
                if (!AListe.contains(classe))
                    AListe.append(classe);
            }
    } catch (const EErreurLDAP& e) {
        throw EErreurRechercheLDAP(e.Code() == 4 ? e.Message() : LoadResString(ImportLDAP_RS_RechercheInterrompue));
    }
}

void TSourceImportLDAP::InitialiserListeChamps(const QStringList& AClasses)
{
    ViderChampsSelection();
    Connecter(LoadResString(ImportLDAP_RS_ConnexionImpossible));
    for (const QString& classe : AClasses)
        for (const QString& attribut : FSchema->AttributsDeClasse(classe))
            if (!FChampSource.contains(attribut, Qt::CaseInsensitive)) {
                // The comparison ignores case, as attribute names do in LDAP. With person then
                // organizationalRole, cn is kept under person and skipped for the second class.
                AjouterChampSelectionnable(classe, attribut);
                FChampSource.append(attribut);
            }
}

void TSourceImportLDAP::InitialiserSource()
{
    Connecter(QString());
    FRecherche.reset();
    FDonneesEnCours = false;
    FNoLigne = 0;
    // A limit serves directly as the progress maximum, so asking for 10 rows gives 10 without a
    // counting search.
    uint32_t maximum = FNombreLignes >= 1 ? static_cast<uint32_t>(FNombreLignes) : 0;
    if (FProgression && FNombreLignes < 1) {
        // The entries are counted first, by a search of their names alone: a server keeps one
        // paged search per session, so the count cannot run beside the rows' own.
        TRechercheLDAP comptage(*FConnexion);
        // "1.1" is the LDAP notation for no attributes, which keeps the count light. The search
        // ends with this block, before the rows' own begins.
        LancerRecherche(comptage, FFiltreRequete, {QStringLiteral("1.1")}, 0);
        try {
            while (comptage.Suivant())
                ++maximum;
        } catch (const EErreurLDAP& e) {
            throw EErreurRechercheLDAP(e.Code() == 4 ? e.Message() : LoadResString(ImportLDAP_RS_RechercheInterrompue));
        }
    }
    FRecherche = FairePossede<TRechercheLDAP>(*FConnexion);
    LancerRecherche(*FRecherche, FFiltreRequete, {}, FNombreLignes);
    if (FProgression) {
        FProgression->SetValeurMax(maximum);
        FProgression->SetValeur(0);
    }
}

bool TSourceImportLDAP::ProchainTupleImport()
{
    if (!FRecherche)
        return false;
    // The first call leaves the row number at 0 and later ones add 1, so the tenth row is number
    // 9.
    if (!FDonneesEnCours) {
        FDonneesEnCours = true;
        FNoLigne = 0;
    } else {
        ++FNoLigne;
    }
    try {
        return FRecherche->Suivant();
    } catch (const EErreurLDAP& e) {
        throw EErreurRechercheLDAP(e.Code() == 4 ? e.Message() : LoadResString(ImportLDAP_RS_RechercheInterrompue));
    }
}

QString TSourceImportLDAP::TexteValeur(TypeSyntaxeLDAP ASyntaxe, const QByteArray& AValeur) const
{
    switch (ASyntaxe) {
    case TypeSyntaxeLDAP::Booleen:
        // Case and surrounding blanks are ignored; a value other than TRUE, even an empty one,
        // gives the false text.
        return LoadResString(AValeur.trimmed().toUpper() == "TRUE" ? ImportLDAP_RS_VRAI : ImportLDAP_RS_FAUX);
    case TypeSyntaxeLDAP::Octets: return LoadResString(ImportLDAP_RS_ChaineOctets);
    case TypeSyntaxeLDAP::Entier: {
        // The whole number as the directory writes it: no width is imposed on it.
        const QByteArray texte = AValeur.trimmed();
        bool ok = false;
        const qlonglong n = texte.toLongLong(&ok);
        // Digits beyond 64 bits make toLongLong fail, and the value then passes as written instead
        // of being cut.
        return ok ? QString::number(n) : QString::fromLatin1(texte);
    }
    case TypeSyntaxeLDAP::Date:
    case TypeSyntaxeLDAP::DateUTC: {
        // Generalized time "yyyymmdd…", UTC time "yymmdd…" (its years 50 to 99 in the last century).
        const QString texte = QString::fromLatin1(AValeur.trimmed());
        QDate jour;
        if (ASyntaxe == TypeSyntaxeLDAP::Date) {
            jour = QDate::fromString(texte.left(8), QStringLiteral("yyyyMMdd"));
        } else {
            // The century is chosen before the date is made: read in 1900, 29 February 2000 would
            // be no date at all.
            bool chiffres = texte.size() >= 6;
            // toInt would accept a sign or a blank, as in "+1", so the six characters must be
            // digits before they are split.
            for (qsizetype i = 0; chiffres && i < 6; ++i)
                chiffres = texte[i].isDigit() && texte[i].unicode() < 128;
            if (chiffres) {
                const int annee = texte.left(2).toInt();
                jour = QDate(annee >= 50 ? 1900 + annee : 2000 + annee, texte.mid(2, 2).toInt(), texte.mid(4, 2).toInt());
            }
        }
        // Only the day is kept, without time zone conversion. An impossible day such as 010229 (29
        // February 2001) gives an empty text.
        return jour.isValid() ? DateToStr(TDateTime::DepuisQDate(jour), FOptionsFormat->ReglagesFormat()) : QString();
    }
    case TypeSyntaxeLDAP::Texte: break;
    }
    return QString::fromUtf8(AValeur);
}

void TSourceImportLDAP::ImporterTuple(TCorrespondanceImport& ACorrespondance)
{
    for (int32_t i = 0; i < ACorrespondance.NbChampsSources(); ++i) {
        const QString champ = ACorrespondance.GetChampSource(i);
        QString valeur;
        if (FRecherche) {
            const QList<QByteArray> valeurs = FRecherche->Valeurs(champ);
            // A multi-valued attribute gives its first value.
            if (!valeurs.isEmpty())
                valeur = TexteValeur(FSchema ? FSchema->Syntaxe(champ) : TypeSyntaxeLDAP::Texte, valeurs.first());
        }
        // A column the entry lacks is still notified, with an empty text.
        ACorrespondance.NotifierDonneeImport(champ, *FOptionsFormat, QVariant(valeur));
    }
    if (FProgression)
        FProgression->SetValeur(static_cast<uint32_t>(FNoLigne));
}

void TSourceImportLDAP::FinaliserSource()
{
    // ProchainTupleImport returns false from here on, while the session stays open for a later
    // InitialiserSource.
    FRecherche.reset();
    TSourceImportAvecSelection::FinaliserSource();
}

} // namespace orv
