#pragma once
// The stored students ("ELEVE", ".ELE", in every base), in seven layouts:
//
//   below 6.0.99   TNetEleveAvant7_0_0     raw, 536 bytes: ANSI texts, positions of the city,
//                                           birth place, nationality and admission mode, owner
//                                           named by its code
//   below 7.0.2    TNetEleveAvant7_0_2     raw, 551: idents instead of positions, scrambled
//                                           login of the owner
//   below 7.0.5    TNetEleveAvant7_0_5     raw, 573: the mobile as country code and number,
//                                           text messages
//   below 7.0.99   TNetEleveAvant8_0_0     raw, 577: the civility
//   below 8.0.5    TNetEleveAvant_8_0_5    field by field: single sign-on identifier, four
//                                           address lines, country, mailings, owner by ident
//   below 8.0.99   TNetEleveAvant_8_0_99   field by field: the province
//   otherwise      TNetEleve               field by field: the login and the password
//
// Students of the older layouts receive a login made from their surname without blanks,
// followed by 2, 3... when a student read before already has it; their passwords are not taken
// over, and the table says how many were stored. The mobile country code loses its leading
// "+" (bases before 7.0.2 had none and receive "+33"). Extracted and visible are never stored:
// a student read from the file is visible and not extracted, a modification keeps both.
//
// Person and curriculum tables:
// `storage/personnes` (students, parents and their links, civilities, situations, professions,
// kinships, admission modes, countries, provinces, places) and `storage/cursus` (subjects and
// subject pairs, cursus, modules and their relations, subjects of cursus, labels, contributions,
// personalisations, programmes) give one `TypeEnregistrementNetXi` row per table
// (`EnregistrementEleve()`, `EnregistrementMatiere()`...), listed by the stored timetable base in
// its registration order. What they rely on from around them:
//
// - **Summary lines** (`TResumeLecture`, `storage/base/ResumeLecture.h`, the one home of the
//   summaries of every stored table): a relation table whose required reference (student, parent,
//   cursus, module, subject, course, resource, subject of cursus, contribution, class's cursus) is 0
//   or cannot be found leaves the article out (`TErreurAbandonLectureArticle`) and adds one line for
//   all of them to the reading's result; the students of the layouts before 8.0.99 count the
//   passwords that are not taken over the same way.
//
// - **Owners of old layouts**: the layouts before 8.0 name an owner by a user code or a scrambled
//   login, turned into user copies by `storage/utilisateurs` (`CopieUtilisateurDeNom`,
//   `CopieUtilisateurDeLoginAncien`); an article whose login cannot be read is kept without owner
//   and counted in the table's summary, a block of zeros is no owner.
//
// - **Services** of the initial articles, declared here until the reference-data services exist:
//   `IServiceCivilite` (`domain/referentiel/ServiceCivilite.h`, with the civilities table) for the
//   blank civility and M, Mlle, Mme, `IServiceMatiere` (`storage/cursus/ServiceMatiere.h`) for the
//   blank subject. A failing creation raises, and the base reports it with its initial articles.
//
// - **Positions**: the layouts before 7.0 refer to countries, places, admission modes, subjects,
//   cursus and modules by the position at which each was read; the stored base gives those tables
//   (and the tables read after them) its `IGestionCleEtrangereALaPosition`.
//
// - **Programmes before 8.0.4** record their subject in `TXiProgramme`'s conversion map, which the
//   opening of a base creates around the reading (`TConversionProgrammesPendantLecture`); the
//   programme-resource relations of those layouts take it from there.
//
// - **Logins** of students read from layouts without them: the first login made from a surname comes
//   from `TXiEleve::StrIdentifiantConnexionUniqueDEleve`; the homonyms that follow continue from the
//   suffix last given (a map kept while the table is read), each candidate checked in the login
//   index, so a table of many homonyms reads in n log n (`bench/StoredBase_bench.cpp`).

#include "core/objet/MetaClasseHorsLigne.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/base/NetXiOVType.h"
#include "storage/base/ResumeLecture.h"
#include "storage/personnes/SousEnregistrementsPersonneNet.h"
#include "storage/utilisateurs/SupConvertionAnciensUtilisateurs.h"
#include "domain/eleves/Eleve.h"
#include "values/numerique/ChaineCourte.h"

#include <QHash>

#include <algorithm>

namespace orv {

struct TypeNetInfoNaissance
{
    double Date = 0;
    uint32_t IdentLieu = 0;
    uint32_t IdentPays = 0;
    bool Sexe = false;

    static const TTypeInfo* TypeInfo();
};

struct TypeNetInfoAnnee
{
    bool Redoublant = false;
    QString Cursus;
    uint32_t IdentModaliteAdmission = 0;

    static const TTypeInfo* TypeInfo();
};

// An enciphered password of the layouts 8.0.0 to 8.0.98: 28 bytes, not read.
struct TypeNetMotDePasseCrypte
{
    uint8_t Octets[28] = {};

    static const TTypeInfo* TypeInfo();
};

struct TypeNetEleve
{
    uint32_t Ident = 0;
    QString IdentifiantConnexion;
    QString Identifiant;
    QString IdentifiantCAS;
    uint32_t IdentCivilite = 0;
    QString Nom;
    QString NomJF;
    QString Prenom;
    TypeNetAdresse Adresse;
    TypeNetTelephone Telephone;
    QString NumeroNational;
    TypeNetInfoNaissance InfoNaissance;
    TypeNetInfoAnnee InfoAnnee;
    QString Email;
    bool EstPublie = false;
    QString MotDePasse;
    uint32_t IdentProprietaire = 0;
    bool AvecReceptionSMS = false;
    bool DestinataireEnvoiInfo = false;

    static const TTypeInfo* TypeInfo();
};

struct TypeNetEleveAvant_8_0_99
{
    uint32_t Ident = 0;
    QString Identifiant;
    QString IdentifiantCAS;
    uint32_t IdentCivilite = 0;
    QString Nom;
    QString NomJF;
    QString Prenom;
    TypeNetAdresse Adresse;
    TypeNetTelephone Telephone;
    QString NumeroNational;
    TypeNetInfoNaissance InfoNaissance;
    TypeNetInfoAnnee InfoAnnee;
    QString Email;
    bool EstPublie = false;
    TypeNetMotDePasseCrypte Password;
    uint32_t IdentProprietaire = 0;
    bool AvecReceptionSMS = false;
    bool DestinataireEnvoiInfo = false;

    static const TTypeInfo* TypeInfo();
};

struct TypeNetEleveAvant_8_0_5
{
    uint32_t Ident = 0;
    QString Identifiant;
    QString IdentifiantCAS;
    uint32_t IdentCivilite = 0;
    QString Nom;
    QString NomJF;
    QString Prenom;
    TypeNetAdresseAvant_8_0_5 Adresse;
    TypeNetTelephone Telephone;
    QString NumeroNational;
    TypeNetInfoNaissance InfoNaissance;
    TypeNetInfoAnnee InfoAnnee;
    QString Email;
    bool EstPublie = false;
    TypeNetMotDePasseCrypte Password;
    uint32_t IdentProprietaire = 0;
    bool AvecReceptionSMS = false;
    bool DestinataireEnvoiInfo = false;

    static const TTypeInfo* TypeInfo();
};

#pragma pack(push, 1)
// The raw layouts, their nested records flattened (the bytes are the same).
struct TypeNetEleveAvant8_0_0
{
    uint32_t Ident;
    TypeChaineCourteAnsi<80> Identifiant;
    uint32_t IdentCivilite;
    TypeChaineCourteAnsi<25> Nom;
    TypeChaineCourteAnsi<25> NomJF;
    TypeChaineCourteAnsi<25> Prenom;
    TypeChaineCourteAnsi<60> Adresse1;
    TypeChaineCourteAnsi<60> Adresse2;
    TypeChaineCourteAnsi<5> CodePostal;
    uint32_t IdentLieu;
    TypeChaineCourteAnsi<20> Fixe;
    TypeChaineCourteAnsi<20> Indicatif;
    TypeChaineCourteAnsi<20> Numero;
    TypeChaineCourteAnsi<16> NumeroNational;
    double DateNaissance;
    uint32_t IdentLieuNaissance;
    uint32_t IdentPaysNaissance;
    bool Sexe;
    bool Redoublant;
    TypeChaineCourteAnsi<60> Cursus;
    uint32_t IdentModaliteAdmission;
    TypeChaineCourteAnsi<60> Email;
    bool EstPublie;
    uint8_t Password[16];
    uint8_t LoginProprietaire[36];
    bool AvecReceptionSMS;

    static const TTypeInfo* TypeInfo();
};

struct TypeNetEleveAvant7_0_5
{
    uint32_t Ident;
    TypeChaineCourteAnsi<80> Identifiant;
    TypeChaineCourteAnsi<25> Nom;
    TypeChaineCourteAnsi<25> NomJF;
    TypeChaineCourteAnsi<25> Prenom;
    TypeChaineCourteAnsi<60> Adresse1;
    TypeChaineCourteAnsi<60> Adresse2;
    TypeChaineCourteAnsi<5> CodePostal;
    uint32_t IdentLieu;
    TypeChaineCourteAnsi<20> Fixe;
    TypeChaineCourteAnsi<20> Indicatif;
    TypeChaineCourteAnsi<20> Numero;
    TypeChaineCourteAnsi<16> NumeroNational;
    double DateNaissance;
    uint32_t IdentLieuNaissance;
    uint32_t IdentPaysNaissance;
    bool Sexe;
    bool Redoublant;
    TypeChaineCourteAnsi<60> Cursus;
    uint32_t IdentModaliteAdmission;
    TypeChaineCourteAnsi<60> Email;
    bool EstPublie;
    uint8_t Password[16];
    uint8_t LoginProprietaire[36];
    bool AvecReceptionSMS;

    static const TTypeInfo* TypeInfo();
};

struct TypeNetEleveAvant7_0_2
{
    uint32_t Ident;
    TypeChaineCourteAnsi<80> Identifiant;
    TypeChaineCourteAnsi<25> Nom;
    TypeChaineCourteAnsi<25> NomJF;
    TypeChaineCourteAnsi<25> Prenom;
    TypeChaineCourteAnsi<60> Adresse1;
    TypeChaineCourteAnsi<60> Adresse2;
    TypeChaineCourteAnsi<5> CodePostal;
    uint32_t IdentLieu;
    TypeChaineCourteAnsi<20> Fixe;
    TypeChaineCourteAnsi<20> Portable;
    TypeChaineCourteAnsi<16> NumeroNational;
    double DateNaissance;
    uint32_t IdentLieuNaissance;
    uint32_t IdentPaysNaissance;
    bool Sexe;
    bool Redoublant;
    TypeChaineCourteAnsi<60> Cursus;
    uint32_t IdentModaliteAdmission;
    TypeChaineCourteAnsi<60> Email;
    bool EstPublie;
    uint8_t Password[16];
    uint8_t LoginProprietaire[36];

    static const TTypeInfo* TypeInfo();
};

// Aligned in its time: the padding is spelt out.
struct TypeNetEleveAvant7_0_0
{
    uint32_t Ident;
    TypeChaineCourteAnsi<80> Identifiant;
    TypeChaineCourteAnsi<25> Nom;
    TypeChaineCourteAnsi<25> NomJF;
    TypeChaineCourteAnsi<25> Prenom;
    uint8_t Remplissage1;
    TypeChaineCourteAnsi<60> Adresse1;
    TypeChaineCourteAnsi<60> Adresse2;
    TypeChaineCourteAnsi<5> CodePostal;
    int32_t PositionLieu;
    TypeChaineCourteAnsi<20> Fixe;
    TypeChaineCourteAnsi<20> Portable;
    TypeChaineCourteAnsi<16> NumeroNational;
    uint8_t Remplissage2[5];
    double DateNaissance;
    int32_t PositionLieuNaissance;
    int32_t PositionPaysNaissance;
    bool Sexe;
    uint8_t Remplissage3[7];
    bool Redoublant;
    TypeChaineCourteAnsi<60> Cursus;
    uint8_t Remplissage4[2];
    int32_t PositionModaliteAdmission;
    TypeChaineCourteAnsi<60> Email;
    bool EstPublie;
    uint8_t Password[13];
    TypeChaineCourteAnsi<8> CodeProprietaire;

    static const TTypeInfo* TypeInfo();
};
#pragma pack(pop)
static_assert(sizeof(TypeNetEleveAvant7_0_0) == 536);
static_assert(offsetof(TypeNetEleveAvant7_0_0, DateNaissance) == 360);
static_assert(offsetof(TypeNetEleveAvant7_0_0, PositionModaliteAdmission) == 448);
static_assert(offsetof(TypeNetEleveAvant7_0_0, CodeProprietaire) == 527);
static_assert(sizeof(TypeNetEleveAvant7_0_2) == 551);
static_assert(offsetof(TypeNetEleveAvant7_0_2, LoginProprietaire) == 515);
static_assert(sizeof(TypeNetEleveAvant7_0_5) == 573);
static_assert(offsetof(TypeNetEleveAvant7_0_5, Email) == 458);
static_assert(sizeof(TypeNetEleveAvant8_0_0) == 577);
static_assert(offsetof(TypeNetEleveAvant8_0_0, LoginProprietaire) == 540);

class TNetEleve : public TNetXiOVType<TypeEleve, TypeNetEleve>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetEleve, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override;
    void GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetEleve& ANet) override;
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetEleve& ANet, TypeEleve& AXi,
                                                    TypeNetCommande ACommande) override;
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeEleve& AXi, TypeNetEleve& ANet, uint32_t ANumero,
                                                  TypeNetCommande ACommande) override;
};

// What the readers of the older layouts share: the logins made from the surnames, the
// passwords counted, the flags of a created student.
template <class TypeNetAvant>
class TNetEleveAncien : public TNetXiOVTypeAncien<TypeEleve, TypeNetAvant>
{
public:
    using TMereAncienne = TNetXiOVTypeAncien<TypeEleve, TypeNetAvant>;
    ORV_META_CLASSE(TNetEleveAncien, TMereAncienne)
    using TNetXiOVTypeAncien<TypeEleve, TypeNetAvant>::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> LireContenuDonnee(IFormatter* AFormatter) override
    {
        FResume.Commencer();
        FSuffixes.clear();
        IPtr<IErreur> erreur = TNetXiOVTypeAncien<TypeEleve, TypeNetAvant>::LireContenuDonnee(AFormatter);
        FResume.Terminer(erreur, TCustomNetDonnee::NomDonnee());
        return erreur;
    }

    const TResumeLecture& Resume() const { return FResume; }

protected:
    // The login from the surname, no password (counted when one was stored), and on a creation
    // visible and not extracted.
    void Completer(const QString& ANom, const uint8_t* AMotDePasse, int32_t ATailleMotDePasse, TypeEleve& AXi,
                   TypeNetCommande ACommande);
    // The owner named by an old scrambled login; one that cannot be read is counted, a block of
    // zeros (no login written) is no owner.
    uint32_t ProprietaireDeLogin(const uint8_t* ALogin)
    {
        if (std::all_of(ALogin, ALogin + TailleLoginAncien, [](uint8_t AOctet) { return AOctet == 0; }))
            return 0;
        bool illisible = false;
        const uint32_t copie = CopieUtilisateurDeLoginAncien(this->BaseXi(), ALogin, &illisible);
        if (illisible)
            FResume.CompterProprietaireIllisible();
        return copie;
    }

private:
    TResumeLecture FResume;
    // Surname without blanks (lower case) -> the suffix of the last login made from it (1: none).
    QHash<QString, uint32_t> FSuffixes;
};

class TNetEleveAvant7_0_0 : public TNetEleveAncien<TypeNetEleveAvant7_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetEleveAvant7_0_0, TNetEleveAncien)
    using TNetEleveAncien::TNetEleveAncien;
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetEleveAvant7_0_0& ANet, TypeEleve& AXi,
                                                    TypeNetCommande ACommande) override;
};

class TNetEleveAvant7_0_2 : public TNetEleveAncien<TypeNetEleveAvant7_0_2>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetEleveAvant7_0_2, TNetEleveAncien)
    using TNetEleveAncien::TNetEleveAncien;
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetEleveAvant7_0_2& ANet, TypeEleve& AXi,
                                                    TypeNetCommande ACommande) override;
};

class TNetEleveAvant7_0_5 : public TNetEleveAncien<TypeNetEleveAvant7_0_5>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetEleveAvant7_0_5, TNetEleveAncien)
    using TNetEleveAncien::TNetEleveAncien;
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetEleveAvant7_0_5& ANet, TypeEleve& AXi,
                                                    TypeNetCommande ACommande) override;
};

class TNetEleveAvant8_0_0 : public TNetEleveAncien<TypeNetEleveAvant8_0_0>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetEleveAvant8_0_0, TNetEleveAncien)
    using TNetEleveAncien::TNetEleveAncien;
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetEleveAvant8_0_0& ANet, TypeEleve& AXi,
                                                    TypeNetCommande ACommande) override;
};

class TNetEleveAvant_8_0_5 : public TNetEleveAncien<TypeNetEleveAvant_8_0_5>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetEleveAvant_8_0_5, TNetEleveAncien)
    using TNetEleveAncien::TNetEleveAncien;
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetEleveAvant_8_0_5& ANet, TypeEleve& AXi,
                                                    TypeNetCommande ACommande) override;
};

class TNetEleveAvant_8_0_99 : public TNetEleveAncien<TypeNetEleveAvant_8_0_99>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetEleveAvant_8_0_99, TNetEleveAncien)
    using TNetEleveAncien::TNetEleveAncien;
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetEleveAvant_8_0_99& ANet, TypeEleve& AXi,
                                                    TypeNetCommande ACommande) override;
};

TypeEnregistrementNetXi EnregistrementEleve();

} // namespace orv
