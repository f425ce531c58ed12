/*
 * Converts seven stored layouts of a student into the in-memory student, writes the current layout
 * back and supplies its columns and values for the SQL export. The layouts from 8.0.0 share one
 * reading template, the raw ones holding idents share another, and the oldest, whose links are
 * positions, is read on its own. Links are held in memory as article numbers, so a conversion
 * needs the linked tables of the base. The older readers end with Completer, which makes up the
 * login they lack and drops the password. Problems gather in one error object that the conversion
 * returns, empty when there were none.
 */
#include "storage/personnes/NetEleve.h"

#include "data/monofichier/NetBaseMonoFichier.h"
#include "data/basexi/BaseXi.h"
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/Lieu.h"
#include "domain/referentiel/ModaliteAdmission.h"
#include "domain/referentiel/Pays.h"
#include "storage/personnes/ConstructionStructure.h"
#include "values/types/DescripteurType.h"

#include <algorithm>

namespace orv {

// ---------------------------------------------------------------------------------------------
// Layouts

const TTypeInfo* TypeNetInfoNaissance::TypeInfo()
{
    // The 17 bytes are 8 for the date, 4 for each of the two idents and 1 for the sex.
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetInfoNaissance, 17, ORV_CHAMP(TypeNetInfoNaissance, Date, TypeInfoTDateTime()),
                   ORV_CHAMP(TypeNetInfoNaissance, IdentLieu, TypeInfoCardinal()),
                   ORV_CHAMP(TypeNetInfoNaissance, IdentPays, TypeInfoCardinal()),
                   ORV_CHAMP(TypeNetInfoNaissance, Sexe, TypeInfoBoolean()));
    return &ti;
}

const TTypeInfo* TypeNetInfoAnnee::TypeInfo()
{
    // The 9 bytes are 1 + 4 + 4: a stated size counts a text as 4 bytes, whatever a QString takes
    // in memory, so it cannot be compared with sizeof.
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetInfoAnnee, 9, ORV_CHAMP(TypeNetInfoAnnee, Redoublant, TypeInfoBoolean()),
                   ORV_CHAMP(TypeNetInfoAnnee, Cursus, TypeInfoString()),
                   ORV_CHAMP(TypeNetInfoAnnee, IdentModaliteAdmission, TypeInfoCardinal()));
    return &ti;
}

const TTypeInfo* TypeNetMotDePasseCrypte::TypeInfo()
{
    // Only the size is described, no field: the content is not interpreted, and Completer merely
    // tests whether it holds anything.
    static const TTypeInfo ti = ORV_RECORD(TypeNetMotDePasseCrypte, 28);
    return &ti;
}

// The fields common to the three layouts from 8.0.0 are listed once in these macros, split where
// the layouts differ: the address comes after this group and the password after the next. Adding
// or moving a field here changes all three at once, including the two that describe bases already
// written. This group counts for 24 bytes, six fields of 4.
#define ORV_CHAMPS_ELEVE_DEBUT(R)                                                                                   \
    ORV_CHAMP(R, Identifiant, TypeInfoString()), ORV_CHAMP(R, IdentifiantCAS, TypeInfoString()),                  \
        ORV_CHAMP(R, IdentCivilite, TypeInfoCardinal()), ORV_CHAMP(R, Nom, TypeInfoString()),                     \
        ORV_CHAMP(R, NomJF, TypeInfoString()), ORV_CHAMP(R, Prenom, TypeInfoString())
// Counts for 47 bytes, of which 17 are the birth record and 9 the year record.
#define ORV_CHAMPS_ELEVE_MILIEU(R)                                                                                  \
    ORV_CHAMP(R, Telephone, TypeNetTelephone::TypeInfo()), ORV_CHAMP(R, NumeroNational, TypeInfoString()),    \
        ORV_CHAMP(R, InfoNaissance, TypeNetInfoNaissance::TypeInfo()),                                            \
        ORV_CHAMP(R, InfoAnnee, TypeNetInfoAnnee::TypeInfo()), ORV_CHAMP(R, Email, TypeInfoString()),             \
        ORV_CHAMP(R, EstPublie, TypeInfoBoolean())
// Counts for 6 bytes: the owner's ident and two Booleans.
#define ORV_CHAMPS_ELEVE_FIN(R)                                                                                     \
    ORV_CHAMP(R, IdentProprietaire, TypeInfoCardinal()), ORV_CHAMP(R, AvecReceptionSMS, TypeInfoBoolean()),        \
        ORV_CHAMP(R, DestinataireEnvoiInfo, TypeInfoBoolean())

const TTypeInfo* TypeNetEleve::TypeInfo()
{
    // The total is 4 + 4 for the ident and the login, 24 for the first group, 32 for the address
    // (five texts and three idents), 47 for the middle group, 4 for the password text and 6 for
    // the last group: 121.
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetEleve, 121, ORV_CHAMP(TypeNetEleve, Ident, TypeInfoCardinal()),
        ORV_CHAMP(TypeNetEleve, IdentifiantConnexion, TypeInfoString()), ORV_CHAMPS_ELEVE_DEBUT(TypeNetEleve),
        ORV_CHAMP(TypeNetEleve, Adresse, TypeNetAdresse::TypeInfo()), ORV_CHAMPS_ELEVE_MILIEU(TypeNetEleve),
        ORV_CHAMP(TypeNetEleve, MotDePasse, TypeInfoString()), ORV_CHAMPS_ELEVE_FIN(TypeNetEleve));
    return &ti;
}

const TTypeInfo* TypeNetEleveAvant_8_0_99::TypeInfo()
{
    // There is no login field here, which is why the reader calls Completer to make one up, and
    // the password is a 28-byte block instead of a text.
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetEleveAvant_8_0_99, 141, ORV_CHAMP(TypeNetEleveAvant_8_0_99, Ident, TypeInfoCardinal()),
                   ORV_CHAMPS_ELEVE_DEBUT(TypeNetEleveAvant_8_0_99),
                   ORV_CHAMP(TypeNetEleveAvant_8_0_99, Adresse, TypeNetAdresse::TypeInfo()),
                   ORV_CHAMPS_ELEVE_MILIEU(TypeNetEleveAvant_8_0_99),
                   ORV_CHAMP(TypeNetEleveAvant_8_0_99, Password, TypeNetMotDePasseCrypte::TypeInfo()),
                   ORV_CHAMPS_ELEVE_FIN(TypeNetEleveAvant_8_0_99));
    return &ti;
}

const TTypeInfo* TypeNetEleveAvant_8_0_5::TypeInfo()
{
    // Differs from the layout above only by its address, which has two idents instead of three.
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetEleveAvant_8_0_5, 137, ORV_CHAMP(TypeNetEleveAvant_8_0_5, Ident, TypeInfoCardinal()),
                   ORV_CHAMPS_ELEVE_DEBUT(TypeNetEleveAvant_8_0_5),
                   ORV_CHAMP(TypeNetEleveAvant_8_0_5, Adresse, TypeNetAdresseAvant_8_0_5::TypeInfo()),
                   ORV_CHAMPS_ELEVE_MILIEU(TypeNetEleveAvant_8_0_5),
                   ORV_CHAMP(TypeNetEleveAvant_8_0_5, Password, TypeNetMotDePasseCrypte::TypeInfo()),
                   ORV_CHAMPS_ELEVE_FIN(TypeNetEleveAvant_8_0_5));
    return &ti;
}

#undef ORV_CHAMPS_ELEVE_DEBUT
#undef ORV_CHAMPS_ELEVE_MILIEU
#undef ORV_CHAMPS_ELEVE_FIN

// The raw layouts are read as memory images: their descriptions name the first field only.
const TTypeInfo* TypeNetEleveAvant8_0_0::TypeInfo()
{
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetEleveAvant8_0_0, 577, ORV_CHAMP(TypeNetEleveAvant8_0_0, Ident, TypeInfoCardinal()));
    return &ti;
}

const TTypeInfo* TypeNetEleveAvant7_0_5::TypeInfo()
{
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetEleveAvant7_0_5, 573, ORV_CHAMP(TypeNetEleveAvant7_0_5, Ident, TypeInfoCardinal()));
    return &ti;
}

const TTypeInfo* TypeNetEleveAvant7_0_2::TypeInfo()
{
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetEleveAvant7_0_2, 551, ORV_CHAMP(TypeNetEleveAvant7_0_2, Ident, TypeInfoCardinal()));
    return &ti;
}

const TTypeInfo* TypeNetEleveAvant7_0_0::TypeInfo()
{
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetEleveAvant7_0_0, 536, ORV_CHAMP(TypeNetEleveAvant7_0_0, Ident, TypeInfoCardinal()));
    return &ti;
}

// ---------------------------------------------------------------------------------------------
// Shared steps

namespace {

TXiCivilite* TableCivilites(TBaseXi* ABaseXi)
{
    return ABaseXi->DonnerTable<TXiCivilite>();
}

// The number of the blank civility, given to students who have none. It is 0 when the base has no
// civility table or when the blank civility could not be found or created.
uint32_t CiviliteVide(TBaseXi* ABaseXi)
{
    TXiCivilite* t = TableCivilites(ABaseXi);
    return t ? t->FNumeroArticleVide : 0;
}

// The in-memory fields that every layout from 8.0.0 stores the same way.
template <class TypeNet>
void LireEleveChampParChamp(TBaseXi* ABaseXi, const TXiClientServeur_* AXiLue, const TypeNet& ANet, TypeEleve& AXi,
                            IPtr<IErreur>& AErreur)
{
    // The address, the login, the password and the two display flags are not set here: the layouts
    // store them differently or not at all, so each caller completes them.
    AXi.Ident = ANet.Ident;
    AXi.Identifiant = ANet.Identifiant;
    AXi.IdentifiantCAS = ANet.IdentifiantCAS;
    AXi.Nom = ANet.Nom;
    AXi.NomJF = ANet.NomJF;
    AXi.Prenom = ANet.Prenom;
    AXi.NumeroNational = ANet.NumeroNational;
    // The blank civility is passed as the value to fall back on, where the other links below pass
    // 0: a student keeps a civility even when the stored ident leads nowhere.
    AXi.NumeroCivilite = IdentNetEnNumero(TableCivilites(ABaseXi), ANet.IdentCivilite, true, AXiLue, AErreur, true,
                                          CiviliteVide(ABaseXi));
    NetTelephoneToTelephone(ANet.Telephone, AXi.Telephone);
    AXi.InfoNaissance.Date = TDateTime(ANet.InfoNaissance.Date);
    AXi.InfoNaissance.Sexe = ANet.InfoNaissance.Sexe;
    AXi.InfoAnnee.Redoublant = ANet.InfoAnnee.Redoublant;
    AXi.InfoAnnee.Cursus = ANet.InfoAnnee.Cursus;
    AXi.Email = ANet.Email;
    AXi.EstPublie = ANet.EstPublie;
    AXi.AvecReceptionSMS = ANet.AvecReceptionSMS;
    AXi.DestinataireEnvoiInfo = ANet.DestinataireEnvoiInfo;
    // The owner is an ident of the table of user copies in these layouts; the raw layouts identify
    // the owner by a login or a code instead.
    AXi.Proprietaire = IdentNetEnNumero(ABaseXi->DonnerTable<TXiCopieUtilisateur>(), ANet.IdentProprietaire, true,
                                        AXiLue, AErreur, true, 0);
    AXi.InfoAnnee.NumeroModaliteAdmission =
        IdentNetEnNumero(ABaseXi->DonnerTable<TXiModaliteAdmission>(), ANet.InfoAnnee.IdentModaliteAdmission, false,
                         AXiLue, AErreur, true, 0);
    // The country ident of the birth record feeds the nationality; SerialiserArticle makes the
    // same pairing in the other direction.
    AXi.InfoNaissance.Nationalite = IdentNetEnNumero(ABaseXi->DonnerTable<TXiPays>(), ANet.InfoNaissance.IdentPays,
                                                     false, AXiLue, AErreur, true, 0);
    AXi.InfoNaissance.NumeroLieu = IdentNetEnNumero(ABaseXi->DonnerTable<TXiLieu>(), ANet.InfoNaissance.IdentLieu,
                                                    false, AXiLue, AErreur, true, 0);
}

// The fields of the raw layouts from 7.0.2 on (idents, scrambled login of the owner).
template <class TypeNet>
void LireEleveBrut(TBaseXi* ABaseXi, const TXiClientServeur_* AXiLue, const TypeNet& ANet, TypeEleve& AXi,
                   IPtr<IErreur>& AErreur)
{
    // The owner, the civility, the mobile phone, the SMS choice and the login are left to the
    // callers, because the raw layouts differ on them. Of the address, only two lines, the postal
    // code and the city are set.
    AXi.Ident = ANet.Ident;
    AXi.Identifiant = ANet.Identifiant.TexteStocke();
    // The raw layouts have no such field, so it is emptied to keep nothing of what AXi held
    // before.
    AXi.IdentifiantCAS.clear();
    AXi.Nom = ANet.Nom.TexteStocke();
    AXi.NomJF = ANet.NomJF.TexteStocke();
    AXi.Prenom = ANet.Prenom.TexteStocke();
    AXi.NumeroNational = ANet.NumeroNational.TexteStocke();
    AXi.Adresse.Adresse1 = ANet.Adresse1.TexteStocke();
    AXi.Adresse.Adresse2 = ANet.Adresse2.TexteStocke();
    AXi.Adresse.CodePostal = ANet.CodePostal.TexteStocke();
    AXi.Adresse.Ville =
        IdentNetEnNumero(ABaseXi->DonnerTable<TXiLieu>(), ANet.IdentLieu, false, AXiLue, AErreur, true, 0);
    AXi.Telephone.Fixe = ANet.Fixe.TexteStocke();
    AXi.InfoNaissance.Date = TDateTime(ANet.DateNaissance);
    AXi.InfoNaissance.Sexe = ANet.Sexe;
    AXi.InfoNaissance.NumeroLieu =
        IdentNetEnNumero(ABaseXi->DonnerTable<TXiLieu>(), ANet.IdentLieuNaissance, false, AXiLue, AErreur, true, 0);
    AXi.InfoNaissance.Nationalite =
        IdentNetEnNumero(ABaseXi->DonnerTable<TXiPays>(), ANet.IdentPaysNaissance, false, AXiLue, AErreur, true, 0);
    AXi.InfoAnnee.Redoublant = ANet.Redoublant;
    AXi.InfoAnnee.Cursus = ANet.Cursus.TexteStocke();
    AXi.InfoAnnee.NumeroModaliteAdmission = IdentNetEnNumero(ABaseXi->DonnerTable<TXiModaliteAdmission>(),
                                                             ANet.IdentModaliteAdmission, false, AXiLue, AErreur,
                                                             true, 0);
    AXi.Email = ANet.Email.TexteStocke();
    AXi.EstPublie = ANet.EstPublie;
}

// A block in which every byte is 0 counts as no password; a single other byte is enough for it to
// count as one.
bool MotDePasseStocke(const uint8_t* AOctets, int32_t ATaille)
{
    return std::any_of(AOctets, AOctets + ATaille, [](uint8_t AOctet) { return AOctet != 0; });
}

} // namespace

// Last step of the older readers: gives the login, drops the password while counting it for the
// summary, and sets the display flags. The surname must have been read before the call, since the
// login is made from it.
template <class TypeNetAvant>
void TNetEleveAncien<TypeNetAvant>::Completer(const QString& ANom, const uint8_t* AMotDePasse,
                                              int32_t ATailleMotDePasse, TypeEleve& AXi, TypeNetCommande ACommande)
{
    // The cast is unchecked: it relies on these readers being registered for the student table
    // alone, as EnregistrementEleve does.
    auto* eleves = static_cast<TXiEleve*>(this->TableXi());
    QString base = ANom;
    base.remove(QLatin1Char(' '));
    // A surname that is empty or made only of spaces offers no base to number, so the table finds
    // the login each time and no suffix is remembered.
    if (base.isEmpty()) {
        AXi.IdentifiantConnexion = eleves->StrIdentifiantConnexionUniqueDEleve(ANom);
    } else {
        // The first login made from a surname takes the table's own search; the next ones go on
        // from the suffix it found, so that homonyms never search the logins already given.
        const QString cle = base.toLower();
        // The key is in lower case and without spaces, so "De La Tour" and "DELATOUR" go on from
        // the same suffix, while the login itself keeps the case of the surname being read.
        auto it = FSuffixes.find(cle);
        if (it == FSuffixes.end()) {
            AXi.IdentifiantConnexion = eleves->StrIdentifiantConnexionUniqueDEleve(ANom);
            // What follows the base in the login is the suffix, which supposes that the table
            // builds a login as the surname without spaces followed by a number. Nothing after the
            // base counts as 1, and "Martin4" leaves 4.
            const QString suffixe = AXi.IdentifiantConnexion.mid(base.size());
            FSuffixes.insert(cle, suffixe.isEmpty() ? 1u : suffixe.toUInt());
        } else {
            // The search starts at the last suffix given, not one past it, so a login that was not
            // used in the end can be given again. Suppose the first Martin got "Martin",
            // remembered as 1. The second tries "Martin", finds it taken, and gets "Martin2",
            // remembered as 2. The third starts at "Martin2" and gets "Martin3". This needs the
            // students already read to be found by login in the table.
            uint32_t suffixe = *it;
            QString candidat;
            for (;; ++suffixe) {
                // The suffix 1 is never written: it stands for the bare surname.
                candidat = suffixe == 1 ? base : base + QString::number(suffixe);
                if (eleves->NumeroArticleDIdentifiantConnexion(candidat) == 0)
                    break;
            }
            *it = suffixe;
            AXi.IdentifiantConnexion = candidat;
        }
    }
    // The old password is not carried over; it is only counted when there was one, for the message
    // saying how many students need a new one.
    AXi.MotDePasse.clear();
    if (MotDePasseStocke(AMotDePasse, ATailleMotDePasse))
        FResume.CompterMotDePasse();
    // The two flags are set under this command only; under the others, AXi keeps the values it
    // came with.
    if (ACommande == TypeNetCommande::C) {
        AXi.EstExtrait = false;
        AXi.EstVisualisable = true;
    }
}

// ---------------------------------------------------------------------------------------------
// Current layout

bool TNetEleve::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    TConstructionStructure s(AStructures, AInfos, QStringLiteral("ORV_ETUDIANT"), QStringLiteral("ORV_ETUDIANT"));
    s.Chaine(QStringLiteral("IDENTIFIANTCONNEXION"), 80);
    s.Chaine(QStringLiteral("IDENTIFIANT"), 80);
    s.Chaine(QStringLiteral("IDENTIFIANTCAS"), 80);
    // The civility is the one link declared here as not null, in keeping with the blank civility
    // that students receive when they have none.
    TStructureChamp* civilite = s.Reference(QStringLiteral("IDENTCIVILITE"), true);
    s.Chaine(QStringLiteral("NOM"), 30, true);
    s.Chaine(QStringLiteral("NOMJF"), 30);
    s.Chaine(QStringLiteral("PRENOM"), 25);
    // The address columns are declared by a shared helper, which returns the link columns so that
    // DeclarerClesAdresse can attach their foreign keys further down.
    const TypeColonnesAdresse adresse = DeclarerColonnesAdresse(s);
    DeclarerColonnesTelephone(s);
    s.Chaine(QStringLiteral("NUMERONATIONAL"), 16);
    s.Date(QStringLiteral("NAISSANCEDATE"));
    TStructureChamp* lieuNaissance = s.Reference(QStringLiteral("NAISSANCEIDENTLIEU"), false);
    TStructureChamp* paysNaissance = s.Reference(QStringLiteral("NAISSANCEIDENTPAYS"), false);
    // The first text is the one for true: a stored true is exported as "Feminin", a false as
    // "Masculin".
    s.Booleen(QStringLiteral("NAISSANCESEXE"), QStringLiteral("Feminin"), QStringLiteral("Masculin"), 10);
    s.Booleen(QStringLiteral("REDOUBLANT"));
    s.Chaine(QStringLiteral("CURSUS"), 60);
    TStructureChamp* modalite = s.Reference(QStringLiteral("IDENTMODALITEADMISSION"), false);
    s.Chaine(QStringLiteral("EMAIL"), 60);
    s.Booleen(QStringLiteral("ESTPUBLIE"));
    s.Booleen(QStringLiteral("AVECRECEPTIONSMS"));
    s.Booleen(QStringLiteral("DESTENVOIINFO"));
    TStructureChamp* proprietaire = s.Reference(QStringLiteral("IDENTPROPRIETAIRE"), false);
    // The link columns were declared without a key name, so their foreign keys are all declared
    // from here on, once the columns are complete, using the pointers kept above.
    s.CleEtrangere(QStringLiteral("FK_ETUDIANTCIVILITE"), civilite, QStringLiteral("TXiCivilite"));
    DeclarerClesAdresse(s, QStringLiteral("ETUDIANT"), adresse);
    s.CleEtrangere(QStringLiteral("FK_ETUDIANTNAISSANCELIEU"), lieuNaissance, QStringLiteral("TXiLieu"));
    s.CleEtrangere(QStringLiteral("FK_ETUDIANTNAISSANCEPAYS"), paysNaissance, QStringLiteral("TXiPays"));
    s.CleEtrangere(QStringLiteral("FK_ETUDIANTMODALITEADMISSION"), modalite, QStringLiteral("TXiModaliteAdmission"));
    s.CleEtrangere(QStringLiteral("FK_ETUDIANTPROPRIETAIRE"), proprietaire, QStringLiteral("TXiCopieUtilisateur"));
    // Two students may share surname and first name, but not the birth date as well.
    s.Index(QStringLiteral("IX_ORV_ETUDIANT"), true, {"NOM", "PRENOM", "NAISSANCEDATE"});
    return true;
}

void TNetEleve::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetEleve& ANet)
{
    // The names must match the columns declared in GetInfosStructure one for one: a column added
    // there needs its value here. The password has no column and so does not leave through the
    // export.
    const auto champ = [&AChamps](const char* ANom) { return AChamps.GetChamp(QString::fromLatin1(ANom)); };
    champ("IDENT")->SetValeur(ANet.Ident);
    champ("IDENTIFIANTCONNEXION")->SetValeur(ANet.IdentifiantConnexion);
    champ("IDENTIFIANT")->SetValeur(ANet.Identifiant);
    champ("IDENTIFIANTCAS")->SetValeur(ANet.IdentifiantCAS);
    champ("IDENTCIVILITE")->SetValeur(ANet.IdentCivilite);
    champ("NOM")->SetValeur(ANet.Nom);
    champ("NOMJF")->SetValeur(ANet.NomJF);
    champ("PRENOM")->SetValeur(ANet.Prenom);
    // The address and telephone columns are filled by the helpers that go with those declaring
    // them, so their names are not repeated here.
    ValeursColonnesAdresse(AChamps, ANet.Adresse);
    ValeursColonnesTelephone(AChamps, ANet.Telephone.Fixe, ANet.Telephone.Portable);
    champ("NUMERONATIONAL")->SetValeur(ANet.NumeroNational);
    champ("NAISSANCEDATE")->SetValeur(ANet.InfoNaissance.Date);
    champ("NAISSANCEIDENTLIEU")->SetValeur(ANet.InfoNaissance.IdentLieu);
    champ("NAISSANCEIDENTPAYS")->SetValeur(ANet.InfoNaissance.IdentPays);
    // Passed as a Boolean; the texts "Feminin" and "Masculin" belong to the column.
    champ("NAISSANCESEXE")->SetValeur(ANet.InfoNaissance.Sexe);
    champ("REDOUBLANT")->SetValeur(ANet.InfoAnnee.Redoublant);
    champ("CURSUS")->SetValeur(ANet.InfoAnnee.Cursus);
    champ("IDENTMODALITEADMISSION")->SetValeur(ANet.InfoAnnee.IdentModaliteAdmission);
    champ("EMAIL")->SetValeur(ANet.Email);
    champ("ESTPUBLIE")->SetValeur(ANet.EstPublie);
    champ("AVECRECEPTIONSMS")->SetValeur(ANet.AvecReceptionSMS);
    champ("DESTENVOIINFO")->SetValeur(ANet.DestinataireEnvoiInfo);
    champ("IDENTPROPRIETAIRE")->SetValeur(ANet.IdentProprietaire);
}

IPtr<IErreur> TNetEleve::DeserialiserArticle(const TypeNetEleve& ANet, TypeEleve& AXi,
                                             TypeNetCommande ACommande)
{
    IPtr<IErreur> erreur;
    LireEleveChampParChamp(BaseXi(), TableXi(), ANet, AXi, erreur);
    // The current layout stores the login and the password, so both are taken as they are and
    // Completer is not called: logins do not change from one reading to the next.
    AXi.IdentifiantConnexion = ANet.IdentifiantConnexion;
    AXi.MotDePasse = ANet.MotDePasse;
    TAdresseNetHelper::NetAdresseToAdresse(BaseXi(), TableXi(), ANet.Adresse, AXi.Adresse, erreur);
    // Neither flag is stored, and SerialiserArticle does not write them; they are given their
    // starting values under this command only.
    if (ACommande == TypeNetCommande::C) {
        AXi.EstExtrait = false;
        AXi.EstVisualisable = true;
    }
    return erreur;
}

IPtr<IErreur> TNetEleve::SerialiserArticle(const TypeEleve& AXi, TypeNetEleve& ANet, uint32_t,
                                           TypeNetCommande)
{
    // The links are converted one after the other with the same error object, so a failing one
    // does not prevent the others from being converted and the caller receives the problems
    // together.
    IPtr<IErreur> erreur;
    ANet.Ident = AXi.Ident;
    ANet.IdentifiantConnexion = AXi.IdentifiantConnexion;
    ANet.Identifiant = AXi.Identifiant;
    ANet.IdentifiantCAS = AXi.IdentifiantCAS;
    ANet.Nom = AXi.Nom;
    ANet.NomJF = AXi.NomJF;
    ANet.Prenom = AXi.Prenom;
    ANet.NumeroNational = AXi.NumeroNational;
    // The date is stored as the plain number inside TDateTime; reading wraps that number again.
    ANet.InfoNaissance.Date = AXi.InfoNaissance.Date.Valeur();
    ANet.InfoNaissance.Sexe = AXi.InfoNaissance.Sexe;
    ANet.InfoAnnee.Redoublant = AXi.InfoAnnee.Redoublant;
    ANet.InfoAnnee.Cursus = AXi.InfoAnnee.Cursus;
    ANet.Email = AXi.Email;
    ANet.EstPublie = AXi.EstPublie;
    ANet.MotDePasse = AXi.MotDePasse;
    ANet.AvecReceptionSMS = AXi.AvecReceptionSMS;
    ANet.DestinataireEnvoiInfo = AXi.DestinataireEnvoiInfo;
    TelephoneToNetTelephone(AXi.Telephone, ANet.Telephone);
    // Article numbers hold only for the tables in memory, so idents are what is stored. The
    // civility passes true where the other links below pass false, as it is the link that may not
    // be null.
    ANet.IdentCivilite = NumeroEnIdent(TableCivilites(BaseXi()), AXi.NumeroCivilite, true, erreur);
    ANet.IdentProprietaire =
        NumeroEnIdent(BaseXi()->DonnerTable<TXiCopieUtilisateur>(), AXi.Proprietaire, false, erreur);
    TAdresseNetHelper::AdresseToNetAdresse(BaseXi(), TableXi(), AXi.Adresse, ANet.Adresse, erreur);
    ANet.InfoNaissance.IdentLieu =
        NumeroEnIdent(BaseXi()->DonnerTable<TXiLieu>(), AXi.InfoNaissance.NumeroLieu, false, erreur);
    ANet.InfoNaissance.IdentPays =
        NumeroEnIdent(BaseXi()->DonnerTable<TXiPays>(), AXi.InfoNaissance.Nationalite, false, erreur);
    ANet.InfoAnnee.IdentModaliteAdmission = NumeroEnIdent(BaseXi()->DonnerTable<TXiModaliteAdmission>(),
                                                          AXi.InfoAnnee.NumeroModaliteAdmission, false, erreur);
    return erreur;
}

// ---------------------------------------------------------------------------------------------
// Older layouts

IPtr<IErreur> TNetEleveAvant_8_0_99::DeserialiserArticle(const TypeNetEleveAvant_8_0_99& ANet, TypeEleve& AXi,
                                                         TypeNetCommande ACommande)
{
    IPtr<IErreur> erreur;
    LireEleveChampParChamp(BaseXi(), TableXi(), ANet, AXi, erreur);
    TAdresseNetHelper::NetAdresseToAdresse(BaseXi(), TableXi(), ANet.Adresse, AXi.Adresse, erreur);
    // Called last because it needs AXi.Nom, which the common reading has just filled.
    Completer(AXi.Nom, ANet.Password.Octets, sizeof(ANet.Password.Octets), AXi, ACommande);
    return erreur;
}

IPtr<IErreur> TNetEleveAvant_8_0_5::DeserialiserArticle(const TypeNetEleveAvant_8_0_5& ANet, TypeEleve& AXi,
                                                        TypeNetCommande ACommande)
{
    IPtr<IErreur> erreur;
    LireEleveChampParChamp(BaseXi(), TableXi(), ANet, AXi, erreur);
    // The address of this layout has no province, hence the older helper, which sets it to 0; the
    // rest goes as for the layout above.
    TAdresseNetHelperAvant_8_0_5::NetAdresseToAdresse(BaseXi(), TableXi(), ANet.Adresse, AXi.Adresse, erreur);
    Completer(AXi.Nom, ANet.Password.Octets, sizeof(ANet.Password.Octets), AXi, ACommande);
    return erreur;
}

IPtr<IErreur> TNetEleveAvant8_0_0::DeserialiserArticle(const TypeNetEleveAvant8_0_0& ANet, TypeEleve& AXi,
                                                       TypeNetCommande ACommande)
{
    IPtr<IErreur> erreur;
    LireEleveBrut(BaseXi(), TableXi(), ANet, AXi, erreur);
    // The owner is stored here as a scrambled login and not as an ident, so it is looked up
    // separately from the links handled by LireEleveBrut.
    AXi.Proprietaire = ProprietaireDeLogin(ANet.LoginProprietaire);
    // Among the raw layouts, this is the only one that stores a civility; the blank one is again
    // the value to fall back on.
    AXi.NumeroCivilite =
        IdentEnNumero(TableCivilites(BaseXi()), ANet.IdentCivilite, false, erreur, true, CiviliteVide(BaseXi()));
    AXi.Telephone.Portable.Indicatif = IndicatifSansPlus(ANet.Indicatif.TexteStocke());
    AXi.Telephone.Portable.Numero = ANet.Numero.TexteStocke();
    AXi.AvecReceptionSMS = ANet.AvecReceptionSMS;
    Completer(AXi.Nom, ANet.Password, sizeof(ANet.Password), AXi, ACommande);
    return erreur;
}

IPtr<IErreur> TNetEleveAvant7_0_5::DeserialiserArticle(const TypeNetEleveAvant7_0_5& ANet, TypeEleve& AXi,
                                                       TypeNetCommande ACommande)
{
    IPtr<IErreur> erreur;
    LireEleveBrut(BaseXi(), TableXi(), ANet, AXi, erreur);
    AXi.Proprietaire = ProprietaireDeLogin(ANet.LoginProprietaire);
    // No civility is stored in this layout, so each student gets the blank one.
    AXi.NumeroCivilite = CiviliteVide(BaseXi());
    AXi.Telephone.Portable.Indicatif = IndicatifSansPlus(ANet.Indicatif.TexteStocke());
    AXi.Telephone.Portable.Numero = ANet.Numero.TexteStocke();
    AXi.AvecReceptionSMS = ANet.AvecReceptionSMS;
    Completer(AXi.Nom, ANet.Password, sizeof(ANet.Password), AXi, ACommande);
    return erreur;
}

IPtr<IErreur> TNetEleveAvant7_0_2::DeserialiserArticle(const TypeNetEleveAvant7_0_2& ANet, TypeEleve& AXi,
                                                       TypeNetCommande ACommande)
{
    IPtr<IErreur> erreur;
    LireEleveBrut(BaseXi(), TableXi(), ANet, AXi, erreur);
    AXi.Proprietaire = ProprietaireDeLogin(ANet.LoginProprietaire);
    AXi.NumeroCivilite = CiviliteVide(BaseXi());
    // The mobile number is stored without a dialling prefix here, so the prefix of France is
    // assumed.
    AXi.Telephone.Portable.Indicatif = QStringLiteral("+33");
    AXi.Telephone.Portable.Numero = ANet.Portable.TexteStocke();
    // The layout does not hold this choice, so it is read as refused.
    AXi.AvecReceptionSMS = false;
    Completer(AXi.Nom, ANet.Password, sizeof(ANet.Password), AXi, ACommande);
    return erreur;
}

IPtr<IErreur> TNetEleveAvant7_0_0::DeserialiserArticle(const TypeNetEleveAvant7_0_0& ANet, TypeEleve& AXi,
                                                       TypeNetCommande ACommande)
{
    IPtr<IErreur> erreur;
    // LireEleveBrut cannot be used for this layout, since it needs ident fields the record does
    // not have; the fields are therefore copied here, and a field added to the common reading has
    // to be considered here too.
    TBaseXi* b = BaseXi();
    AXi.Ident = ANet.Ident;
    AXi.Identifiant = ANet.Identifiant.TexteStocke();
    AXi.IdentifiantCAS.clear();
    AXi.NumeroCivilite = CiviliteVide(b);
    AXi.Nom = ANet.Nom.TexteStocke();
    AXi.NomJF = ANet.NomJF.TexteStocke();
    AXi.Prenom = ANet.Prenom.TexteStocke();
    AXi.NumeroNational = ANet.NumeroNational.TexteStocke();
    AXi.Adresse.Adresse1 = ANet.Adresse1.TexteStocke();
    AXi.Adresse.Adresse2 = ANet.Adresse2.TexteStocke();
    AXi.Adresse.CodePostal = ANet.CodePostal.TexteStocke();
    // The city, the birth place, the country and the admission mode are stored as positions in
    // their tables, not as idents, so DeserialiserPosition does the conversion. Those tables must
    // have been read before the students.
    AXi.Adresse.Ville =
        DeserialiserPosition(b->DonnerTable<TXiLieu>(), uint32_t(ANet.PositionLieu), 0, true, erreur, false);
    AXi.Telephone.Fixe = ANet.Fixe.TexteStocke();
    AXi.Telephone.Portable.Indicatif = QStringLiteral("+33");
    AXi.Telephone.Portable.Numero = ANet.Portable.TexteStocke();
    AXi.InfoNaissance.Date = TDateTime(ANet.DateNaissance);
    AXi.InfoNaissance.Sexe = ANet.Sexe;
    AXi.InfoNaissance.NumeroLieu = DeserialiserPosition(b->DonnerTable<TXiLieu>(),
                                                        uint32_t(ANet.PositionLieuNaissance), 0, true, erreur, false);
    AXi.InfoNaissance.Nationalite = DeserialiserPosition(b->DonnerTable<TXiPays>(),
                                                         uint32_t(ANet.PositionPaysNaissance), 0, true, erreur, false);
    AXi.InfoAnnee.Redoublant = ANet.Redoublant;
    AXi.InfoAnnee.Cursus = ANet.Cursus.TexteStocke();
    AXi.InfoAnnee.NumeroModaliteAdmission =
        DeserialiserPosition(b->DonnerTable<TXiModaliteAdmission>(), uint32_t(ANet.PositionModaliteAdmission), 0,
                             true, erreur, false);
    AXi.Email = ANet.Email.TexteStocke();
    AXi.EstPublie = ANet.EstPublie;
    AXi.AvecReceptionSMS = false;
    // The owner is given by a readable code here, and is looked up by name among the user copies
    // instead of going through ProprietaireDeLogin.
    AXi.Proprietaire = CopieUtilisateurDeNom(b, ANet.CodeProprietaire.TexteStocke());
    Completer(AXi.Nom, ANet.Password, sizeof(ANet.Password), AXi, ACommande);
    return erreur;
}

TypeEnregistrementNetXi EnregistrementEleve()
{
    // The older readers run from the oldest version to the newest, and the current one stands
    // apart. A new layout means a new entry at the end of the list for the one it replaces, plus
    // its registration in Module.cpp. The last entry is null because students have no initial
    // articles, unlike civilities.
    return {QStringLiteral("ELEVE"),
            QStringLiteral(".ELE"),
            false,
            MetaClasseDe<TXiEleve>(),
            {0, 0, 0, 0},
            {{6, 0, 99, &FabriqueNetXi<TNetEleveAvant7_0_0>},
             {7, 0, 2, &FabriqueNetXi<TNetEleveAvant7_0_2>},
             {7, 0, 5, &FabriqueNetXi<TNetEleveAvant7_0_5>},
             {7, 0, 99, &FabriqueNetXi<TNetEleveAvant8_0_0>},
             {8, 0, 5, &FabriqueNetXi<TNetEleveAvant_8_0_5>},
             {8, 0, 99, &FabriqueNetXi<TNetEleveAvant_8_0_99>}},
            &FabriqueNetXi<TNetEleve>,
            nullptr};
}

// The meta-classes of the classes of NetEleve.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetEleve, TNetXiOVType)
ORV_META_CLASSE_DEFINIE(TNetEleveAvant7_0_0, TNetEleveAncien)
ORV_META_CLASSE_DEFINIE(TNetEleveAvant7_0_2, TNetEleveAncien)
ORV_META_CLASSE_DEFINIE(TNetEleveAvant7_0_5, TNetEleveAncien)
ORV_META_CLASSE_DEFINIE(TNetEleveAvant8_0_0, TNetEleveAncien)
ORV_META_CLASSE_DEFINIE(TNetEleveAvant_8_0_5, TNetEleveAncien)
ORV_META_CLASSE_DEFINIE(TNetEleveAvant_8_0_99, TNetEleveAncien)

} // namespace orv
