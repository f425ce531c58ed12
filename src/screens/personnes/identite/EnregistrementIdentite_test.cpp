// Saving an edited identity: which operations go for which changed fields, in which order, and
// what the user is told when the service refuses some of them.

#include "screens/personnes/identite/EnregistrementIdentite.h"

#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

namespace orv {

namespace {

// A stored student and teacher; the refusals to answer by field; the operations received.
struct EnregistreurIdentiteEssai : IEnregistreurIdentiteEleve, IEnregistreurIdentiteProfesseur
{
    // What both read methods return. They fill the record even when it is false, so code that
    // ignored the return value would go on with a plausible person.
    bool Existe = true;
    TypeEleve Eleve;
    TypeRessource Professeur;
    // A field missing from the map is accepted; a test enters just the fields it wants refused.
    std::map<TypeChampIdentiteEleve, TReponseChampIdentite> RefusEleve;
    std::map<TypeChampIdentiteProfesseur, TReponseChampIdentite> RefusProfesseur;
    // Refused and accepted operations land in this one list, for students and teachers alike, in
    // the order they arrive.
    std::vector<QString> Recus;

    // The number is ignored, so the 7 or 3 passed by the tests selects nothing.
    bool LireEleve(uint32_t, TypeEleve& AEleve) override
    {
        AEleve = Eleve;
        return Existe;
    }
    // Neither the copy nor the stored student is touched: a field "saved" here still reads back
    // with its old value.
    TReponseChampIdentite ModifierChamp(uint32_t, TypeChampIdentiteEleve AChamp, const TypeEleve&) override
    {
        return Recevoir(RefusEleve, AChamp);
    }
    bool LireProfesseur(uint32_t, TypeRessource& AProfesseur) override
    {
        AProfesseur = Professeur;
        return Existe;
    }
    TReponseChampIdentite ModifierChamp(uint32_t, TypeChampIdentiteProfesseur AChamp, const TypeRessource&) override
    {
        return Recevoir(RefusProfesseur, AChamp);
    }

    // The field's operation received; the refusal ARefus keeps for it, or a success.
    template <class Champ>
    TReponseChampIdentite Recevoir(const std::map<Champ, TReponseChampIdentite>& ARefus, Champ AChamp)
    {
        // Recorded before the refusal is looked up, so a refused field also appears in Recus. That
        // is how the tests see that a refusal does not stop the following fields.
        Recus.push_back(OperationChamp(AChamp));
        const auto r = ARefus.find(AChamp);
        // The default answer carries Aucun and no reason, which counts as a success.
        return r == ARefus.end() ? TReponseChampIdentite{} : r->second;
    }
};

// Each value set here is one that a test can empty or replace with a visible difference. The
// mobile number and the SMS consent go together, because the consent test starts from a student
// for whom both are present.
TypeEleve EleveStockeEssai()
{
    TypeEleve e;
    e.Nom = QStringLiteral("MARTIN");
    e.Prenom = QStringLiteral("Léa");
    e.NumeroNational = QStringLiteral("123");
    e.Telephone.Portable.Numero = QStringLiteral("0601020304");
    e.Telephone.Portable.Indicatif = QStringLiteral("33");
    e.AvecReceptionSMS = true;
    // Any positive date would do: the table's erased date is 0, and the full change uses 38001,
    // one day later.
    e.InfoNaissance.Date = TDateTime(38000);
    e.InfoNaissance.Sexe = true;
    e.NumeroCivilite = 2;
    return e;
}

// No telephone is set, so giving the copy a landline is enough to make that field differ. The
// address and the e-mail consent are both present for the consent test.
TypeRessource ProfesseurStockeEssai()
{
    TypeRessource r;
    r.Nom = QStringLiteral("DURAND");
    r.Prenom = QStringLiteral("Paul");
    r.Email = QStringLiteral("paul@exemple.fr");
    r.AvecReceptionEMAIL = true;
    return r;
}

struct CasChangementEleve
{
    const char* Nom;
    // Applied to the copy alone; the stored record keeps the values it is compared with.
    std::function<void(TypeEleve&)> Changer;
    // The complete list of operations, so an extra one fails the row just as a missing one does.
    std::vector<QString> Attendu;
};

} // namespace

// Each row changes one value of a copy that starts equal to the stored student, and the whole list
// of received operations is compared, not just searched.
TEST(EnregistrementIdentiteEleve, EachChangeSendsItsOwnOperationAndNothingElse)
{
    // Some rows guard fine points. MARTIN to Martin must count as a change, so names are compared
    // with their case. Emptying the mobile number leaves AvecReceptionSMS true in the copy, and
    // only the number may be sent, although ReceptionSMSEnvoyee then answers false. The last row
    // changes nothing and expects an empty list.
    const std::vector<CasChangementEleve> cas{
        {"prenom", [](TypeEleve& e) { e.Prenom = QStringLiteral("Lea"); }, {QStringLiteral("ModifierPrenom")}},
        {"nom en casse seule", [](TypeEleve& e) { e.Nom = QStringLiteral("Martin"); }, {QStringLiteral("ModifierNom")}},
        {"date effacee", [](TypeEleve& e) { e.InfoNaissance.Date = TDateTime(0); }, {QStringLiteral("ModifierDate")}},
        {"portable vide sans toucher aux SMS", [](TypeEleve& e) { e.Telephone.Portable.Numero.clear(); },
         {QStringLiteral("ModifierTelephonePortable")}},
        {"civilite vide", [](TypeEleve& e) { e.NumeroCivilite = 1; }, {QStringLiteral("ModifierCivilite")}},
        {"nationalite", [](TypeEleve& e) { e.InfoNaissance.Nationalite = 4; }, {QStringLiteral("ModifierPays")}},
        {"pays de l'adresse", [](TypeEleve& e) { e.Adresse.NumeroPays = 4; }, {QStringLiteral("ModifierPaysAdresse")}},
        {"province", [](TypeEleve& e) { e.Adresse.NumeroProvince = 3; }, {QStringLiteral("ModifierProvinceAdresse")}},
        {"rien", [](TypeEleve&) {}, {}},
    };
    for (const CasChangementEleve& c : cas) {
        // A new store for each row, otherwise Recus would still hold the operations of the rows
        // before.
        EnregistreurIdentiteEssai enregistreur;
        enregistreur.Eleve = EleveStockeEssai();
        TypeEleve copie = enregistreur.Eleve;
        c.Changer(copie);
        const TBilanIdentite bilan = EnregistrerIdentiteEleve(7, copie, enregistreur);
        // EXPECT rather than ASSERT lets the remaining rows run after a failure, and the row's
        // name tells which one failed.
        EXPECT_EQ(enregistreur.Recus, c.Attendu) << c.Nom;
        EXPECT_FALSE(bilan.AvecEchec()) << c.Nom;
    }
}

// Changes all 23 fields at once; a field left equal to the stored one would be missing from Recus
// and break the comparison.
TEST(EnregistrementIdentiteEleve, EveryFieldChangedGoesInTheDialogsOrder)
{
    EnregistreurIdentiteEssai enregistreur;
    enregistreur.Eleve = EleveStockeEssai();
    TypeEleve c = enregistreur.Eleve;
    c.Nom += u'X';
    c.NomJF = QStringLiteral("JF");
    c.Prenom += u'X';
    c.Email = QStringLiteral("a@b.fr");
    c.NumeroNational = QStringLiteral("456");
    // One text for four fields: each address line counts separately among the 23.
    c.Adresse.Adresse1 = c.Adresse.Adresse2 = c.Adresse.Adresse3 = c.Adresse.Adresse4 = QStringLiteral("rue");
    c.Adresse.CodePostal = QStringLiteral("75001");
    c.Telephone.Fixe = QStringLiteral("01");
    c.Telephone.Portable.Numero = QStringLiteral("07");
    c.Telephone.Portable.Indicatif = QStringLiteral("32");
    c.AvecReceptionSMS = false;
    c.DestinataireEnvoiInfo = true;
    c.InfoNaissance.Sexe = false;
    c.InfoNaissance.NumeroLieu = 5;
    c.NumeroCivilite = 3;
    c.InfoNaissance.Date = TDateTime(38001);
    c.Adresse.Ville = 6;
    c.Adresse.NumeroProvince = 7;
    c.Adresse.NumeroPays = 8;
    c.InfoNaissance.Nationalite = 9;

    (void)EnregistrerIdentiteEleve(7, c, enregistreur);

    // The expected order comes from ChampsIdentiteEleve itself, so this comparison alone would not
    // notice a field removed from that list. The checks of the two ends and of the size cover
    // that: a field added to or taken from the list must be reflected in the changes above and in
    // the 23.
    std::vector<QString> attendu;
    for (TypeChampIdentiteEleve champ : ChampsIdentiteEleve())
        attendu.push_back(OperationChamp(champ));
    EXPECT_EQ(enregistreur.Recus, attendu);
    EXPECT_EQ(attendu.front(), QStringLiteral("ModifierNom"));
    EXPECT_EQ(attendu.back(), QStringLiteral("ModifierPays"));
    EXPECT_EQ(attendu.size(), 23u);
}

TEST(EnregistrementIdentiteEleve, ARefusedNationalNumberIsNamedAndTheOtherChangesStillGo)
{
    EnregistreurIdentiteEssai enregistreur;
    enregistreur.Eleve = EleveStockeEssai();
    // The reason is left empty, so the alert has to get its wording from the kind of refusal and
    // the field's label.
    enregistreur.RefusEleve[TypeChampIdentiteEleve::NumeroNational] = {TypeRefusIdentite::NumeroNationalExistant, {}};
    TypeEleve copie = enregistreur.Eleve;
    copie.Prenom = QStringLiteral("Zoé");
    copie.NumeroNational = QStringLiteral("999");
    copie.Email = QStringLiteral("zoe@exemple.fr");

    const TBilanIdentite bilan = EnregistrerIdentiteEleve(7, copie, enregistreur);

    // The e-mail goes before the national number although the copy was changed in the other order:
    // the list of fields decides, not the sequence of edits. The refused number comes last here,
    // and is still recorded as sent.
    EXPECT_EQ(enregistreur.Recus, (std::vector<QString>{QStringLiteral("ModifierPrenom"), QStringLiteral("ModifierEmail"),
                                                        QStringLiteral("ModifierNumeroNational")}));
    // ASSERT stops here, because the alert's text means little if the wrong number of fields was
    // refused.
    ASSERT_EQ(bilan.Refuses.size(), 1u);
    const QString texte = TexteBilanIdentite(bilan, TypePersonneIdentite::Eleve);
    // QString::contains respects case by default, so these two checks look for different things:
    // the lower-case form in the sentence for the kind of refusal, the capitalised one in the
    // label of the field not saved.
    EXPECT_TRUE(texte.contains(QStringLiteral("numéro national"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("Numéro national"))) << texte.toStdString();
    EXPECT_FALSE(texte.contains(QStringLiteral("existe déjà"))) << texte.toStdString();
}

TEST(EnregistrementIdentite, TheAlertNamesTheRefusalTheServiceGaveAndTheFieldsNotSaved)
{
    // Absent is a phrase belonging to another kind of refusal; it proves that the alert does not
    // simply list every possible explanation.
    struct Cas
    {
        TypeRefusIdentite Refus;
        QString Attendu;
        QString Absent;
    };
    const std::vector<Cas> cas{
        {TypeRefusIdentite::DroitsInsuffisants, QStringLiteral("droits"), QStringLiteral("existe déjà")},
        {TypeRefusIdentite::IdentiteExistante, QStringLiteral("existe déjà"), QStringLiteral("droits")},
        {TypeRefusIdentite::Autre, QStringLiteral("refusée"), QStringLiteral("existe déjà")},
    };
    for (const Cas& c : cas) {
        EnregistreurIdentiteEssai enregistreur;
        enregistreur.Professeur = ProfesseurStockeEssai();
        // Only the name is refused; the landline changed below is accepted, which gives each row
        // one failure and one success.
        enregistreur.RefusProfesseur[TypeChampIdentiteProfesseur::Nom] = {c.Refus, {}};
        TypeRessource copie = enregistreur.Professeur;
        copie.Nom = QStringLiteral("DUPONT");
        copie.Telephone.Fixe = QStringLiteral("0102");

        const TBilanIdentite bilan = EnregistrerIdentiteProfesseur(3, copie, enregistreur);

        // The refused name does not keep the telephone from being saved.
        EXPECT_EQ(enregistreur.Recus,
                  (std::vector<QString>{QStringLiteral("ModifierNom"), QStringLiteral("ModifierTelephoneFixe")}));
        const QString texte = TexteBilanIdentite(bilan, TypePersonneIdentite::Professeur);
        EXPECT_TRUE(texte.contains(c.Attendu)) << texte.toStdString();
        EXPECT_FALSE(texte.contains(c.Absent)) << texte.toStdString();
        EXPECT_TRUE(texte.contains(QStringLiteral("Nom"))) << texte.toStdString();
        // The telephone was saved, so its label must not be among the fields not saved.
        EXPECT_FALSE(texte.contains(QStringLiteral("Téléphone"))) << texte.toStdString();
    }
}

// Each refused field is listed with the service's reason, after the lines of the kinds, only when
// the reason says more than they do.
TEST(EnregistrementIdentite, EachRefusedFieldIsToldWithTheServicesReasonWhenItSaysMore)
{
    struct Cas
    {
        const char* Nom;
        TypeRefusIdentite Refus;
        QString Raison;
        // The whole alert, line by line: the kind, the fields not saved, then any reason worth
        // adding.
        QStringList Attendu;
    };
    const QString refusee = QStringLiteral("Une modification a été refusée.");
    const QString droits = QStringLiteral("Vous n'avez pas les droits nécessaires pour modifier cette fiche.");
    const QString existe = QStringLiteral("Un enseignant de même nom et prénom existe déjà.");
    const QString nonEnregistre = QStringLiteral("Non enregistré : Nom");
    // The reason is dropped in four rows: when it is empty, when it holds only spaces, when the
    // refusal is about rights, whose line already says it, and when it repeats a line. In the last
    // row the reason differs from the line by its first capital and its full stop, and still
    // counts as a repeat.
    const std::vector<Cas> cas{
        {"raison du service", TypeRefusIdentite::Autre, QStringLiteral("Le nom est trop long."),
         {refusee, nonEnregistre, QStringLiteral("Nom : Le nom est trop long.")}},
        {"raison d'un doublon", TypeRefusIdentite::IdentiteExistante, QStringLiteral("Code PR01 déjà pris"),
         {existe, nonEnregistre, QStringLiteral("Nom : Code PR01 déjà pris")}},
        {"sans raison", TypeRefusIdentite::Autre, QString(), {refusee, nonEnregistre}},
        {"raison vide d'espaces", TypeRefusIdentite::Autre, QStringLiteral("  "), {refusee, nonEnregistre}},
        {"droits dits par leur ligne", TypeRefusIdentite::DroitsInsuffisants, QStringLiteral("Droits insuffisants"),
         {droits, nonEnregistre}},
        {"raison qui répète une ligne", TypeRefusIdentite::Autre, QStringLiteral("une modification a été refusée"),
         {refusee, nonEnregistre}},
    };
    for (const Cas& c : cas) {
        EnregistreurIdentiteEssai enregistreur;
        enregistreur.Professeur = ProfesseurStockeEssai();
        enregistreur.RefusProfesseur[TypeChampIdentiteProfesseur::Nom] = {c.Refus, c.Raison};
        TypeRessource copie = enregistreur.Professeur;
        copie.Nom = QStringLiteral("DUPONT");
        const TBilanIdentite bilan = EnregistrerIdentiteProfesseur(3, copie, enregistreur);
        ASSERT_EQ(bilan.Refuses.size(), 1u) << c.Nom;
        // The outcome keeps the reason exactly as the service gave it, even the two spaces;
        // leaving it out is the work of TexteBilanIdentite alone.
        EXPECT_EQ(bilan.Refuses.front().Raison, c.Raison) << c.Nom;
        // Splitting on the line break makes the comparison strict: a trailing break would add an
        // empty entry and fail the row.
        EXPECT_EQ(TexteBilanIdentite(bilan, TypePersonneIdentite::Professeur).split(QLatin1Char('\n')), c.Attendu)
            << c.Nom;
    }
}

// Two fields refused with their own reasons are each told with theirs, in the fields' order.
TEST(EnregistrementIdentite, TwoRefusedFieldsKeepTheirOwnReasons)
{
    EnregistreurIdentiteEssai enregistreur;
    enregistreur.Eleve = EleveStockeEssai();
    // Both refusals are of the same kind, so the kind is told once while the two reasons stay
    // separate.
    enregistreur.RefusEleve[TypeChampIdentiteEleve::Prenom] = {TypeRefusIdentite::Autre, QStringLiteral("Prénom vide")};
    enregistreur.RefusEleve[TypeChampIdentiteEleve::Email] = {TypeRefusIdentite::Autre, QStringLiteral("Adresse invalide")};
    TypeEleve copie = enregistreur.Eleve;
    copie.Prenom.clear();
    copie.Email = QStringLiteral("pas-une-adresse");
    const QStringList lignes =
        TexteBilanIdentite(EnregistrerIdentiteEleve(7, copie, enregistreur), TypePersonneIdentite::Eleve)
            .split(QLatin1Char('\n'));
    ASSERT_EQ(lignes.size(), 4) << lignes.join(QLatin1Char('|')).toStdString();
    // Only the end is checked, so the label in front of the reason may change without breaking
    // this test.
    EXPECT_TRUE(lignes[2].endsWith(QStringLiteral(" : Prénom vide"))) << lignes[2].toStdString();
    EXPECT_TRUE(lignes[3].endsWith(QStringLiteral(" : Adresse invalide"))) << lignes[3].toStdString();
}

TEST(EnregistrementIdentiteProfesseur, OnlyTheEmailSendsOnlyModifierEmailAndAllFieldsKeepTheirOrder)
{
    EnregistreurIdentiteEssai enregistreur;
    enregistreur.Professeur = ProfesseurStockeEssai();
    TypeRessource copie = enregistreur.Professeur;
    copie.Email = QStringLiteral("p.durand@exemple.fr");
    EXPECT_FALSE(EnregistrerIdentiteProfesseur(3, copie, enregistreur).AvecEchec());
    // The e-mail consent is set in both records and therefore is not sent with the new address.
    EXPECT_EQ(enregistreur.Recus, std::vector<QString>{QStringLiteral("ModifierEmail")});

    // This half needs no store. The 19 operations are written out in full, so moving a field in
    // ChampsIdentiteProfesseur fails here. The teacher's order is its own: ModifierPays sits
    // between the two telephones, whereas it closes the student's list.
    std::vector<QString> ordre;
    for (TypeChampIdentiteProfesseur champ : ChampsIdentiteProfesseur())
        ordre.push_back(OperationChamp(champ));
    EXPECT_EQ(ordre, (std::vector<QString>{
                         QStringLiteral("ModifierNom"), QStringLiteral("ModifierPrenom"), QStringLiteral("ModifierNomJF"),
                         QStringLiteral("ModifierCivilite"), QStringLiteral("ModifierEmail"), QStringLiteral("ModifierDate"),
                         QStringLiteral("ModifierAdresse1"), QStringLiteral("ModifierAdresse2"),
                         QStringLiteral("ModifierAdresse3"), QStringLiteral("ModifierAdresse4"),
                         QStringLiteral("ModifierCodePostal"), QStringLiteral("ModifierTelephoneFixe"),
                         QStringLiteral("ModifierPays"), QStringLiteral("ModifierTelephonePortable"),
                         QStringLiteral("ModifierTelephonePortableIndicatif"), QStringLiteral("ModifierReceptionSMS"),
                         QStringLiteral("ModifierReceptionEMAIL"), QStringLiteral("ModifierVille"),
                         QStringLiteral("ModifierProvince")}));
}

TEST(EnregistrementIdentite, APersonGoneBeforeValidationSendsNothingAndIsTold)
{
    EnregistreurIdentiteEssai enregistreur;
    // The stored student is left blank, so nearly every value of the copy differs. Were the false
    // answer ignored, Recus would fill up.
    enregistreur.Existe = false;
    TypeEleve copie = EleveStockeEssai();
    copie.Prenom = QStringLiteral("Autre");
    const TBilanIdentite bilan = EnregistrerIdentiteEleve(7, copie, enregistreur);
    EXPECT_TRUE(enregistreur.Recus.empty());
    // Nothing was refused, since nothing was sent: the failure comes from PersonneDisparue, and
    // the alert must still have a text for it.
    EXPECT_TRUE(bilan.AvecEchec());
    EXPECT_FALSE(TexteBilanIdentite(bilan, TypePersonneIdentite::Eleve).isEmpty());
}

// The consent flags stay true throughout. Only the number, then the address, is emptied, which
// shows that each answer depends on both values.
TEST(EnregistrementIdentite, TheConsentsSentNeedTheirNumberOrAddress)
{
    TypeEleve e = EleveStockeEssai();
    EXPECT_TRUE(ReceptionSMSEnvoyee(e));
    e.Telephone.Portable.Numero.clear();
    EXPECT_FALSE(ReceptionSMSEnvoyee(e));
    TypeRessource p = ProfesseurStockeEssai();
    EXPECT_TRUE(ReceptionEMAILEnvoyee(p));
    p.Email.clear();
    EXPECT_FALSE(ReceptionEMAILEnvoyee(p));
}

} // namespace orv
