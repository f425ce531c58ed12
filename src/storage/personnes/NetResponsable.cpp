/*
 * Stores the parents and the relations that tie them to students. In memory an article refers to
 * others by table number, while a stored record holds idents, so reading turns idents into numbers
 * and writing turns them back; the tables referred to must therefore be loaded first. Failed
 * conversions gather in one error pointer while the remaining fields are still filled. Relations
 * add a summary, FResume, opened before the records are read and closed after, which takes note of
 * those given up for want of a student or a parent.
 */
#include "storage/personnes/NetResponsable.h"

#include "data/monofichier/NetBaseMonoFichier.h"
#include "data/basexi/BaseXi.h"
#include "domain/eleves/Eleve.h"
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/LienParente.h"
#include "domain/referentiel/Profession.h"
#include "storage/personnes/ConstructionStructure.h"
#include "timetable/tables/Situation.h"
#include "values/types/DescripteurType.h"

namespace orv {

// One field list serves both parent layouts, which differ only in the type of the address. A field
// added here must exist under the same name in both structs, and both sizes below must then grow.
#define ORV_CHAMPS_RESPONSABLE(R, TypeAdresseNet)                                                                    \
    ORV_CHAMP(R, Ident, TypeInfoCardinal()), ORV_CHAMP(R, Nom, TypeInfoString()),                                   \
        ORV_CHAMP(R, Prenoms, TypeInfoString()), ORV_CHAMP(R, Adresse, TypeAdresseNet::TypeInfo()),                 \
        ORV_CHAMP(R, EMail, TypeInfoString()), ORV_CHAMP(R, EMailModifier, TypeInfoBoolean()),                      \
        ORV_CHAMP(R, IdentSituation, TypeInfoCardinal()), ORV_CHAMP(R, IdentCivilite, TypeInfoCardinal()),          \
        ORV_CHAMP(R, TelephoneFixe, TypeInfoString()), ORV_CHAMP(R, PortableModifie, TypeInfoBoolean()),            \
        ORV_CHAMP(R, TelephonePortable, TypeTelephonePortable::TypeInfo()),                                         \
        ORV_CHAMP(R, TelephoneBureau, TypeInfoString()), ORV_CHAMP(R, SMSAutorise, TypeInfoBoolean()),              \
        ORV_CHAMP(R, DestinataireEnvoiInfo, TypeInfoBoolean()), ORV_CHAMP(R, IdentProfession, TypeInfoCardinal())

// The 80 is a literal and does not follow the field list by itself.
const TTypeInfo* TypeNetResponsable::TypeInfo()
{
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetResponsable, 80, ORV_CHAMPS_RESPONSABLE(TypeNetResponsable, TypeNetAdresse));
    return &ti;
}

const TTypeInfo* TypeNetResponsableAvant_8_0_5::TypeInfo()
{
    // 76 against 80 for the current record: the other fields are identical, so the 4 bytes of
    // difference lie entirely in the older address.
    static const TTypeInfo ti = ORV_RECORD(TypeNetResponsableAvant_8_0_5, 76,
                                           ORV_CHAMPS_RESPONSABLE(TypeNetResponsableAvant_8_0_5, TypeNetAdresseAvant_8_0_5));
    return &ti;
}

#undef ORV_CHAMPS_RESPONSABLE

const TTypeInfo* TypeNetRelationEleveResponsable::TypeInfo()
{
    // 22 = five cardinals of 4 bytes + two booleans of 1 byte, with no padding counted.
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetRelationEleveResponsable, 22, ORV_CHAMP(TypeNetRelationEleveResponsable, Ident, TypeInfoCardinal()),
        ORV_CHAMP(TypeNetRelationEleveResponsable, IdentEleve, TypeInfoCardinal()),
        ORV_CHAMP(TypeNetRelationEleveResponsable, IdentResponsable, TypeInfoCardinal()),
        ORV_CHAMP(TypeNetRelationEleveResponsable, Niveau, TypeInfoCardinal()),
        ORV_CHAMP(TypeNetRelationEleveResponsable, IdentLienParente, TypeInfoCardinal()),
        ORV_CHAMP(TypeNetRelationEleveResponsable, DestinataireBulletin, TypeInfoBoolean()),
        ORV_CHAMP(TypeNetRelationEleveResponsable, DestinataireCourrier, TypeInfoBoolean()));
    return &ti;
}

namespace {

// Every field of a stored parent but the address.
template <class TypeNet>
void LireResponsable(TBaseXi* ABaseXi, const TXiClientServeur_* AXiLue, const TypeNet& ANet, TypeResponsable& AXi,
                     IPtr<IErreur>& AErreur)
{
    // The template accepts either parent layout because their fields share the same names. The
    // address is left to the callers, since each layout needs its own helper for it.
    AXi.Ident = ANet.Ident;
    AXi.Nom = ANet.Nom;
    AXi.Prenoms = ANet.Prenoms;
    AXi.EMail = ANet.EMail;
    AXi.EMailModifier = ANet.EMailModifier;
    // The lookup passes false here, where the relation reader passes true for the student and the
    // parent it cannot do without. No result is tested, so a situation that is not found does not
    // stop the civility and the profession from being looked up, and all three report through the
    // same AErreur.
    AXi.NumeroSituation =
        IdentNetEnNumero(ABaseXi->DonnerTable<TXiSituation>(), ANet.IdentSituation, false, AXiLue, AErreur, true, 0);
    AXi.NumeroCivilite =
        IdentNetEnNumero(ABaseXi->DonnerTable<TXiCivilite>(), ANet.IdentCivilite, false, AXiLue, AErreur, true, 0);
    AXi.TelephoneFixe = ANet.TelephoneFixe;
    AXi.PortableModifie = ANet.PortableModifie;
    AXi.TelephonePortable = ANet.TelephonePortable;
    AXi.TelephoneBureau = ANet.TelephoneBureau;
    AXi.SMSAutorise = ANet.SMSAutorise;
    AXi.DestinataireEnvoiInfo = ANet.DestinataireEnvoiInfo;
    AXi.NumeroProfession = IdentNetEnNumero(ABaseXi->DonnerTable<TXiProfession>(), ANet.IdentProfession, false,
                                            AXiLue, AErreur, true, 0);
}

} // namespace

bool TNetResponsable::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    // The builder comes first because everything below is added through it: columns, then the keys
    // on them, then the index.
    TConstructionStructure s(AStructures, AInfos, QStringLiteral("ORV_RESPONSABLE"), QStringLiteral("ORV_RESPONSABLE"));
    s.Chaine(QStringLiteral("NOM"), 30, true);
    s.Chaine(QStringLiteral("PRENOMS"), 30, true);
    // The three column pointers are kept because their foreign keys are declared further down,
    // once all the columns are in place.
    TStructureChamp* civilite = s.Reference(QStringLiteral("IDENTCIVILITE"), false);
    TStructureChamp* situation = s.Reference(QStringLiteral("IDENTSITUATION"), false);
    TStructureChamp* profession = s.Reference(QStringLiteral("IDENTPROFESSION"), false);
    // The returned columns are needed again by DeclarerClesAdresse, which adds the keys of the
    // address.
    const TypeColonnesAdresse adresse = DeclarerColonnesAdresse(s);
    s.Chaine(QStringLiteral("EMAIL"), 60);
    DeclarerColonnesTelephone(s);
    s.Chaine(QStringLiteral("TELEPHONEBUREAU"), 20);
    s.Booleen(QStringLiteral("SMSAUTORISE"));
    s.Booleen(QStringLiteral("DESTINATAIREENVOIINFO"));
    // The target is given by class name and sought among the structures already declared, so
    // civilities, situations and professions have to be declared before the parents.
    s.CleEtrangere(QStringLiteral("FK_RESPONSABLECIVILITE"), civilite, QStringLiteral("TXiCivilite"));
    s.CleEtrangere(QStringLiteral("FK_RESPONSABLESITUATION"), situation, QStringLiteral("TXiSituation"));
    s.CleEtrangere(QStringLiteral("FK_RESPONSABLEPROFESSION"), profession, QStringLiteral("TXiProfession"));
    DeclarerClesAdresse(s, QStringLiteral("RESPONSABLE"), adresse);
    // An index may name only columns that exist by now. ADRESSE1 is not declared by name in this
    // method, so this index depends on the shared column helpers called above.
    s.Index(QStringLiteral("IX_ORV_RESPONSABLE"), true, {"NOM", "PRENOMS", "ADRESSE1", "IDENTCIVILITE"});
    return true;
}

// EMailModifier and PortableModifie belong to the stored record but are not passed on here. The
// columns can be filled in any order, as each is found by name.
void TNetResponsable::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetResponsable& ANet)
{
    const auto champ = [&AChamps](const char* ANom) { return AChamps.GetChamp(QString::fromLatin1(ANom)); };
    champ("IDENT")->SetValeur(ANet.Ident);
    champ("NOM")->SetValeur(ANet.Nom);
    champ("PRENOMS")->SetValeur(ANet.Prenoms);
    champ("IDENTCIVILITE")->SetValeur(ANet.IdentCivilite);
    champ("IDENTSITUATION")->SetValeur(ANet.IdentSituation);
    champ("IDENTPROFESSION")->SetValeur(ANet.IdentProfession);
    // Counterpart of DeclarerColonnesAdresse: the two helpers must agree on the column names, as
    // must the pair for the telephones below.
    ValeursColonnesAdresse(AChamps, ANet.Adresse);
    champ("EMAIL")->SetValeur(ANet.EMail);
    ValeursColonnesTelephone(AChamps, ANet.TelephoneFixe, ANet.TelephonePortable);
    champ("TELEPHONEBUREAU")->SetValeur(ANet.TelephoneBureau);
    champ("SMSAUTORISE")->SetValeur(ANet.SMSAutorise);
    champ("DESTINATAIREENVOIINFO")->SetValeur(ANet.DestinataireEnvoiInfo);
}

IPtr<IErreur> TNetResponsable::DeserialiserArticle(const TypeNetResponsable& ANet, TypeResponsable& AXi,
                                                   TypeNetCommande)
{
    IPtr<IErreur> erreur;
    // Both calls share erreur, so a failure in the plain fields does not prevent the address from
    // being read, and AXi is filled to the end even when an error is returned.
    LireResponsable(BaseXi(), TableXi(), ANet, AXi, erreur);
    TAdresseNetHelper::NetAdresseToAdresse(BaseXi(), TableXi(), ANet.Adresse, AXi.Adresse, erreur);
    return erreur;
}

// The number received as third argument is ignored: what identifies the stored record is the ident
// carried by the article.
IPtr<IErreur> TNetResponsable::SerialiserArticle(const TypeResponsable& AXi, TypeNetResponsable& ANet,
                                                 uint32_t, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    ANet.Ident = AXi.Ident;
    ANet.Nom = AXi.Nom;
    ANet.Prenoms = AXi.Prenoms;
    TAdresseNetHelper::AdresseToNetAdresse(BaseXi(), TableXi(), AXi.Adresse, ANet.Adresse, erreur);
    ANet.EMail = AXi.EMail;
    ANet.EMailModifier = AXi.EMailModifier;
    // Table numbers mean nothing outside the loaded base, so the ident of the situation is stored
    // instead. The false matches the one used when reading.
    ANet.IdentSituation = NumeroEnIdent(BaseXi()->DonnerTable<TXiSituation>(), AXi.NumeroSituation, false, erreur);
    ANet.IdentCivilite = NumeroEnIdent(BaseXi()->DonnerTable<TXiCivilite>(), AXi.NumeroCivilite, false, erreur);
    ANet.TelephoneFixe = AXi.TelephoneFixe;
    ANet.PortableModifie = AXi.PortableModifie;
    ANet.TelephonePortable = AXi.TelephonePortable;
    ANet.TelephoneBureau = AXi.TelephoneBureau;
    ANet.SMSAutorise = AXi.SMSAutorise;
    ANet.DestinataireEnvoiInfo = AXi.DestinataireEnvoiInfo;
    ANet.IdentProfession =
        NumeroEnIdent(BaseXi()->DonnerTable<TXiProfession>(), AXi.NumeroProfession, false, erreur);
    return erreur;
}

// Differs from the current reader only in the address helper, which must match the address type of
// the 76-byte layout. There is no writing counterpart, so parents are written by TNetResponsable.
IPtr<IErreur> TNetResponsableAvant_8_0_5::DeserialiserArticle(const TypeNetResponsableAvant_8_0_5& ANet,
                                                              TypeResponsable& AXi,
                                                              TypeNetCommande)
{
    IPtr<IErreur> erreur;
    LireResponsable(BaseXi(), TableXi(), ANet, AXi, erreur);
    TAdresseNetHelperAvant_8_0_5::NetAdresseToAdresse(BaseXi(), TableXi(), ANet.Adresse, AXi.Adresse, erreur);
    return erreur;
}

IPtr<IErreur> TNetRelationEleveResponsable::LireContenuDonnee(IFormatter* AFormatter)
{
    // The order matters: FResume must be open before the base class reads the records, because
    // DeserialiserArticle reports to it during that reading.
    FResume.Commencer();
    // The qualified name calls the inherited reading; an unqualified call would come back to this
    // method without end.
    IPtr<IErreur> erreur = TNetXiOVType::LireContenuDonnee(AFormatter);
    // Terminer works on the error of the whole reading, and its outcome reaches the caller through
    // erreur, so it has to run before the return.
    FResume.Terminer(erreur, TCustomNetDonnee::NomDonnee());
    return erreur;
}

bool TNetRelationEleveResponsable::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    // The two names differ here, unlike for the parents: the first, with the extra underscore, is
    // the table's name.
    TConstructionStructure s(AStructures, AInfos, QStringLiteral("ORV_REL_ETUDIANTRESPONSABLE"),
                             QStringLiteral("ORV_RELETUDIANTRESPONSABLE"));
    s.Cardinal(QStringLiteral("NIVEAU"), true);
    // Here the column and its foreign key are declared in one call, which needs the students, the
    // parents and the links to be declared beforehand. The three references give the table its
    // three foreign keys.
    s.Reference(QStringLiteral("IDENTETUDIANT"), false, QStringLiteral("FK_RELETUDIANTRESPETUDIANT"),
                QStringLiteral("TXiEleve"));
    s.Reference(QStringLiteral("IDENTRESPONSABLE"), false, QStringLiteral("FK_RELETUDIANTRESPRESPONSABLE"),
                QStringLiteral("TXiResponsable"));
    s.Reference(QStringLiteral("IDENTLIENPARENTE"), false, QStringLiteral("FK_RELETUDIANTRESPLIENPARENTE"),
                QStringLiteral("TXiLienParente"));
    s.Booleen(QStringLiteral("DESTINATAIREBULLETIN"));
    s.Booleen(QStringLiteral("DESTINATAIRECOURRIER"));
    // Both indexes start with the student, so either one can serve to find all the relations of a
    // given student.
    s.Index(QStringLiteral("IX_ORV_RELETUDIANTRESP"), true, {"IDENTETUDIANT", "IDENTRESPONSABLE"});
    s.Index(QStringLiteral("IX_ORV_RELETUDIANTNIVEAU"), true, {"IDENTETUDIANT", "NIVEAU"});
    return true;
}

void TNetRelationEleveResponsable::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                                          const TypeNetRelationEleveResponsable& ANet)
{
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(ANet.Ident);
    AChamps.GetChamp(QStringLiteral("NIVEAU"))->SetValeur(ANet.Niveau);
    // The column says ETUDIANT where the field says Eleve; both mean the same reference.
    AChamps.GetChamp(QStringLiteral("IDENTETUDIANT"))->SetValeur(ANet.IdentEleve);
    AChamps.GetChamp(QStringLiteral("IDENTRESPONSABLE"))->SetValeur(ANet.IdentResponsable);
    AChamps.GetChamp(QStringLiteral("IDENTLIENPARENTE"))->SetValeur(ANet.IdentLienParente);
    AChamps.GetChamp(QStringLiteral("DESTINATAIREBULLETIN"))->SetValeur(ANet.DestinataireBulletin);
    AChamps.GetChamp(QStringLiteral("DESTINATAIRECOURRIER"))->SetValeur(ANet.DestinataireCourrier);
}

IPtr<IErreur> TNetRelationEleveResponsable::DeserialiserArticle(const TypeNetRelationEleveResponsable& ANet,
                                                                TypeRelationEleveResponsable& AXi,
                                                                TypeNetCommande)
{
    IPtr<IErreur> erreur;
    AXi.Ident = ANet.Ident;
    AXi.Niveau = ANet.Niveau;
    // Student and parent are looked up with true, as required references, and a failed lookup
    // leaves 0. With an IdentEleve that matches no student, NumeroEleve becomes 0, erreur is set,
    // and the test further down gives the relation up.
    AXi.NumeroEleve = IdentEnNumero(BaseXi()->DonnerTable<TXiEleve>(), ANet.IdentEleve, true, erreur, true, 0);
    AXi.NumeroResponsable =
        IdentEnNumero(BaseXi()->DonnerTable<TXiResponsable>(), ANet.IdentResponsable, true, erreur, true, 0);
    // The link is optional: when it is not found, its number is 0 and the relation is still kept,
    // provided the student and the parent were found.
    AXi.NumeroLienParente =
        IdentEnNumero(BaseXi()->DonnerTable<TXiLienParente>(), ANet.IdentLienParente, false, erreur, true, 0);
    AXi.DestinataireBulletin = ANet.DestinataireBulletin;
    AXi.DestinataireCourrier = ANet.DestinataireCourrier;
    // A relation without its student or its parent cannot be kept: the table requires both.
    if (AXi.NumeroEleve == 0 || AXi.NumeroResponsable == 0)
        FResume.Abandonner(erreur);
    return erreur;
}

IPtr<IErreur> TNetRelationEleveResponsable::SerialiserArticle(const TypeRelationEleveResponsable& AXi,
                                                              TypeNetRelationEleveResponsable& ANet,
                                                              uint32_t, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    ANet.Ident = AXi.Ident;
    // Student and parent are required when writing as well, hence true for these two and false for
    // the link.
    ANet.IdentEleve = NumeroEnIdent(BaseXi()->DonnerTable<TXiEleve>(), AXi.NumeroEleve, true, erreur);
    ANet.IdentResponsable = NumeroEnIdent(BaseXi()->DonnerTable<TXiResponsable>(), AXi.NumeroResponsable, true, erreur);
    ANet.Niveau = AXi.Niveau;
    ANet.IdentLienParente =
        NumeroEnIdent(BaseXi()->DonnerTable<TXiLienParente>(), AXi.NumeroLienParente, false, erreur);
    ANet.DestinataireBulletin = AXi.DestinataireBulletin;
    ANet.DestinataireCourrier = AXi.DestinataireCourrier;
    return erreur;
}

TypeEnregistrementNetXi EnregistrementResponsable()
{
    // Parents exist from 8.0.0. A base of that version gets the reader of the older address, and
    // one beyond the 8.0.5 bound gets TNetResponsable.
    return {QStringLiteral("RSP"),
            QStringLiteral(".RSP"),
            false,
            MetaClasseDe<TXiResponsable>(),
            {8, 0, 0, 0},
            {{8, 0, 5, &FabriqueNetXi<TNetResponsableAvant_8_0_5>}},
            &FabriqueNetXi<TNetResponsable>,
            nullptr};
}

TypeEnregistrementNetXi EnregistrementRelationEleveResponsable()
{
    // Relations also date from 8.0.0 but have kept a single layout, so the list of older readers
    // is empty.
    return {QStringLiteral("REB"), QStringLiteral(".REB"), false, MetaClasseDe<TXiRelationEleveResponsable>(),
            {8, 0, 0, 0}, {}, &FabriqueNetXi<TNetRelationEleveResponsable>, nullptr};
}

// The meta-classes of the classes of NetResponsable.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetResponsable, TNetXiOVType)
ORV_META_CLASSE_DEFINIE(TNetResponsableAvant_8_0_5, TNetXiOVTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetRelationEleveResponsable, TNetXiOVType)

} // namespace orv
