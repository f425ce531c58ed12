// The absence mail merge on a small base with the real absence service: the recipients a run
// builds from the absences' templates (letters grouped per recipient, template and student, SMS
// one per absence; parents only when they accept; students before parents), the template choice
// with its notices when nothing can be offered, and the entry point that opens the dialog.

#include "mail/publipostage/absences/DialoguesMessagesAbsences.h"
#include "mail/publipostage/absences/InfosPublipostageOVAbsences.h"
#include "mail/publipostage/absences/ModelesAbsences.h"
#include "mail/publipostage/absences/PublipostageAbsences.h"

#include "business/testing/BaseEssaiRelations.h"
#include "data/basexi/BaseXi.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/eleves/AbsenceEleve.h"
#include "domain/eleves/Eleve.h"
#include "domain/fichierexterne/FichierExterne.h"
#include "domain/messages/LettreType.h"
#include "domain/messages/SMSType.h"
#include "mail/publipostage/ActionPublipostage.h"
#include "mail/publipostage/ContextePublipostage.h"
#include "services/absences/ImplServiceAbsenceEleve.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationEleveResponsable.h"
#include "timetable/tables/Responsable.h"

#include <gtest/gtest.h>

#include <functional>

namespace orv {
namespace {

using G = TypeGenreIndividuMessage;
using C = TypeCategorieMessage;
using MM = TypeMediaMessage;

// The real service, counting the template writes.
class TServiceAbsenceEspion : public TServiceAbsenceEleve
{
public:
    using TServiceAbsenceEleve::TServiceAbsenceEleve;
    // Counts, then forwards to the real service, so a test can check both how many writes took
    // place and what the absence holds afterwards.
    void ModifierLettreTypeEleve(uint32_t A, uint32_t M) override { ++Ecritures; TServiceAbsenceEleve::ModifierLettreTypeEleve(A, M); }
    void ModifierLettreTypeResponsable(uint32_t A, uint32_t M) override
    {
        ++Ecritures;
        TServiceAbsenceEleve::ModifierLettreTypeResponsable(A, M);
    }
    void ModifierSMSTypeEleve(uint32_t A, uint32_t M) override { ++Ecritures; TServiceAbsenceEleve::ModifierSMSTypeEleve(A, M); }
    void ModifierSMSTypeResponsable(uint32_t A, uint32_t M) override
    {
        ++Ecritures;
        TServiceAbsenceEleve::ModifierSMSTypeResponsable(A, M);
    }
    int Ecritures = 0;
};

// The screens' side: a scripted choice, the boxes shown, and a dialog that builds the recipients
// of the selection as the mail-merge dialog would.
class TDialoguesEssai : public IDialoguesMessagesAbsences, public IDialoguePublipostage
{
public:
    // ASelection is filled even when Confirmer is false, so a cancelled choice still carries
    // indices and the caller has to go by the returned value.
    bool ChoisirModelesMessage(MM, const TModelesPreselectionnes& AModeles, std::vector<int32_t>& ASelection) override
    {
        Preselection = AModeles;
        ++Choix;
        ASelection = Reponse;
        return Confirmer;
    }
    void Informer(const QString& ATitre, const QString& ATexte) override { Boites.push_back(ATitre + " / " + ATexte); }
    bool ImprimanteDisponible() override { return Imprimante; }
    IDialoguePublipostage* DialoguePublipostage(MM) override { return this; }
    // Builds the recipients of display 0 and keeps their number. The true returned here is what
    // the entry point is expected to pass back to its caller.
    bool Ouvrir(TInfosPublipostage& AInfos) override
    {
        ++Ouvertures;
        Destinataires = AInfos.ConstruireListeDestinataires(0, TypeFiltrageAffichage::FA_Selection);
        return true;
    }

    // One index per list, students first: {1, 0} picks the second student template and the first
    // parent template.
    std::vector<int32_t> Reponse;
    bool Confirmer = true;
    bool Imprimante = true;
    TModelesPreselectionnes Preselection;
    std::vector<QString> Boites;
    // Destinataires starts at -1, which tells a dialog that was never opened from one opened on 0
    // recipients.
    int Choix = 0, Ouvertures = 0, Destinataires = -1;
};

class PublipostageAbsences : public ::testing::Test
{
protected:
    // The transactions, the service and the list of proxies are attached to the base first; the
    // students and parents are created once they are in place.
    void SetUp() override
    {
        Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        Service = CreerPartage<TServiceAbsenceEspion>(&Liste, nullptr, F.Base);
        TSetupBaseXi::SetListeProxies(F.Base, &Liste);
        // Names chosen so that a parent's name sorts before every student's.
        Lea = Eleve(QStringLiteral("Bernard"), true);
        // Zoé refuses while Anne, her one parent, accepts, which lets a case reach a parent
        // without reaching the student.
        Zoe = Eleve(QStringLiteral("Zidane"), false);
        Marc = Parent(QStringLiteral("Aubert"), true);
        Anne = Parent(QStringLiteral("Blanc"), true);
        Paul = Parent(QStringLiteral("Aaron"), false);
        // Marc, Anne and Paul become Léa's parents at levels 1, 2 and 3. Anne is also linked to
        // Zoé below, so one parent can receive messages about two students.
        for (uint32_t p : {Marc, Anne, Paul})
            Relier(Lea, p);
        Relier(Zoe, Anne);
    }
    // Liste and Transactions are declared after F and so are destroyed before it. Detaching them
    // here keeps the base from pointing at objects that are gone while it is itself being
    // destroyed.
    void TearDown() override
    {
        TSetupBaseXi::SetListeProxies(F.Base, nullptr);
        Liste.Vider();
        TSetupBaseXi::SetBaseTrans(F.Base, nullptr);
    }

    // One flag sets both consents, so a student made with false is left out of SMS and letters
    // alike.
    uint32_t Eleve(const QString& ANom, bool AAccepte)
    {
        TypeEleve e;
        B.XiEleve()->InitialiserArticle(e);
        e.Nom = ANom;
        e.AvecReceptionSMS = AAccepte;
        e.DestinataireEnvoiInfo = AAccepte;
        return B.XiEleve()->CreerCS(e);
    }
    // The SMS consent of a parent is SMSAutorise, a different field from the student's
    // AvecReceptionSMS; a later test changes it on its own.
    uint32_t Parent(const QString& ANom, bool AAccepte)
    {
        TypeResponsable p;
        B.XiResponsable()->InitialiserArticle(p);
        p.Nom = ANom;
        p.SMSAutorise = AAccepte;
        p.DestinataireEnvoiInfo = AAccepte;
        return B.XiResponsable()->CreerCS(p);
    }
    void Relier(uint32_t AEleve, uint32_t AParent)
    {
        TypeRelationEleveResponsable r;
        B.XiRelationEleveResponsable()->InitialiserArticle(r);
        r.NumeroEleve = AEleve;
        r.NumeroResponsable = AParent;
        // The existing links are counted before the new one is created, so a student's first
        // parent gets 1, the second 2 and the third 3.
        r.Niveau = uint32_t(B.XiRelationEleveResponsable()->NumerosArticlesDEleveNumero(AEleve).size() + 1);
        (void)B.XiRelationEleveResponsable()->CreerCS(r);
    }
    // A category other than CM_Absence gives a template of the right medium that the choice for
    // absences must not count.
    uint32_t ModeleSMS(const QString& ALibelle, G AGenre, C ACategorie = C::CM_Absence)
    {
        TypeSMSType m;
        B.XiSMSType()->InitialiserArticle(m);
        m.Libelle = ALibelle;
        m._GenreDestinataire = EnumEnEntierStocke(AGenre);
        m._Categorie = EnumEnEntierStocke(ACategorie);
        return B.XiSMSType()->CreerCS(m);
    }
    uint32_t ModeleLettre(const QString& ALibelle, G AGenre)
    {
        TypeFichierExterne f{0, 1, QStringLiteral("Lettres/") + ALibelle + QStringLiteral(".cou"), 1, QString()};
        TypeLettreType l;
        B.XiLettreType()->InitialiserArticle(l);
        // The external file is created first because the letter template stores its number.
        l.NumeroFichierExterne = B.XiFichierExterne()->CreerCS(f);
        l.Libelle = ALibelle;
        l._GenreDestinataire = EnumEnEntierStocke(AGenre);
        l._Categorie = EnumEnEntierStocke(C::CM_Absence);
        return B.XiLettreType()->CreerCS(l);
    }
    // The medium decides which pair of fields receives the two templates; the other pair stays as
    // InitialiserArticle left it. A template number of 0 means none for that kind of recipient.
    // The absence begins and ends in the same week, over places 0 to 3.
    uint32_t Absence(uint32_t AEleve, uint32_t ASemaine, MM AMedia, uint32_t AModeleEleve, uint32_t AModeleParents)
    {
        TypeAbsenceEleve a;
        B.XiAbsenceEleve()->InitialiserArticle(a);
        a.NumeroEleve = AEleve;
        a.SemaineDebut = a.SemaineFin = ASemaine;
        a.PlaceDebut = 0;
        a.PlaceFin = 3;
        (AMedia == MM::MM_Lettre ? a.NumeroLettreTypeEleve : a.NumeroSMSTypeEleve) = AModeleEleve;
        (AMedia == MM::MM_Lettre ? a.NumeroLettreTypeResponsable : a.NumeroSMSTypeResponsable) = AModeleParents;
        return B.XiAbsenceEleve()->CreerCS(a);
    }
    // Reads the absence from its table again, so an assertion sees what was stored and not a copy
    // taken before the call.
    TypeAbsenceEleve Lire(uint32_t AAbsence) { return B.XiAbsenceEleve()->Get(AAbsence); }

    // Each recipient as "kind number template absences", in the run's order.
    std::vector<std::string> Destinataires(MM AMedia, const std::vector<uint32_t>& AAbsences)
    {
        // Goes through the steps of a run by hand, without action or dialog: medium, dictionary,
        // data, then recipients. The medium given to the run must be the one used to build the
        // templates.
        TInfosPublipostageOVAbsences run(&B, nullptr);
        run.SetMediaMessage(AMedia);
        run.Init({{TypeFiltrageAffichage::FA_Selection, ModelesMessagesAbsences(B, AAbsences, AMedia)}});
        run.RemplirDonnees();
        std::vector<std::string> r;
        // When no absence has a template there is no display at all, so index 0 below must not be
        // used and the empty list is the answer.
        if (run.NombreAffichagesSource() == 0)
            return r;
        const int n = run.ConstruireListeDestinataires(0, TypeFiltrageAffichage::FA_Selection);
        for (int i = 0; i < n; ++i) {
            const TDestinataire* d = run.Destinataire(i);
            const auto* c = d->FindContexte<TContextePublipostageAbsence>();
            // Anything that is not a student is written as P. Student 5 with template 2 and
            // absences 7 and 9 gives "E5 m2 {7,9,}".
            std::string s = d->GenreDestinataireMessageConverti() == G::GIM_Etudiant ? "E" : "P";
            s += std::to_string(d->NumeroRessource()) + " m" + std::to_string(d->NumeroSupportType()) + " {";
            for (uint32_t a : c ? c->TableAbsences() : std::vector<uint32_t>{})
                s += std::to_string(a) + ",";
            r.push_back(s + "}");
        }
        return r;
    }
    // Writes the expected text in exactly the format that Destinataires produces, including the
    // comma after the last absence; the two must change together.
    static std::string D(const char* AGenre, uint32_t ANumero, uint32_t AModele, std::vector<uint32_t> AAbsences)
    {
        std::string s = std::string(AGenre) + std::to_string(ANumero) + " m" + std::to_string(AModele) + " {";
        for (uint32_t a : AAbsences)
            s += std::to_string(a) + ",";
        return s + "}";
    }

    test::TBaseEssaiVide F;
    // Bound to the base inside F, so F has to stay declared above it: members are initialised in
    // the order of their declaration.
    TBaseXiOV& B = *F.Base;
    IPtr<test::TBaseTransEssai> Transactions;
    TListeProxiesServicesInvocables Liste;
    IPtr<TServiceAbsenceEspion> Service;
    uint32_t Lea = 0, Zoe = 0, Marc = 0, Anne = 0, Paul = 0;
};

// The comparison covers the order of the recipients as well as their content, so a change in the
// run's sorting fails here too.
TEST_F(PublipostageAbsences, DestinatairesParLettreEtParSMS)
{
    const uint32_t e1 = ModeleSMS(QStringLiteral("Élève"), G::GIM_Etudiant);
    const uint32_t p1 = ModeleSMS(QStringLiteral("Parents"), G::GIM_Parent);
    const uint32_t p2 = ModeleSMS(QStringLiteral("Parents bis"), G::GIM_Parent);
    const uint32_t l1 = ModeleLettre(QStringLiteral("Lettre élève"), G::GIM_Etudiant);
    const uint32_t lp = ModeleLettre(QStringLiteral("Lettre parents"), G::GIM_Parent);
    const uint32_t lp2 = ModeleLettre(QStringLiteral("Lettre parents bis"), G::GIM_Parent);
    struct TCas
    {
        const char* Nom;
        MM Media;
        std::vector<uint32_t> Absences;
        std::vector<std::string> Attendus;
    };
    // Léa accepts, her parents Marc and Anne accept, Paul does not; Zoé does not, her parent Anne does.
    const uint32_t a1 = Absence(Lea, 3, MM::MM_Lettre, l1, lp), a2 = Absence(Lea, 4, MM::MM_Lettre, l1, lp);
    // Shares the student template of a1 but not the parent template. With a1 and a3, Léa gets one
    // letter and each of her two accepting parents gets two: 1 + 2 x 2 = 5 recipients.
    const uint32_t a3 = Absence(Lea, 5, MM::MM_Lettre, l1, lp2);
    // SMS are not grouped: two absences for Léa, Marc and Anne make 2 x 3 = 6 recipients.
    const uint32_t s1 = Absence(Lea, 6, MM::MM_SMS, e1, p1), s2 = Absence(Lea, 7, MM::MM_SMS, e1, p1);
    const uint32_t s3 = Absence(Zoe, 6, MM::MM_SMS, e1, p2);
    const uint32_t s4 = Absence(Lea, 8, MM::MM_SMS, 0, 0);
    // The case {s3, s1} names Zoé's absence first yet expects Léa's own SMS at the head, so the
    // expected order cannot come from the order of the selection.
    const TCas cas[] = {
        {"une lettre par destinataire listant les deux absences", MM::MM_Lettre, {a1, a2},
         {D("E", Lea, l1, {a1, a2}), D("P", Marc, lp, {a1, a2}), D("P", Anne, lp, {a1, a2})}},
        {"deux modèles de parents font deux lettres", MM::MM_Lettre, {a1, a3},
         {D("E", Lea, l1, {a1, a3}), D("P", Marc, lp, {a1}), D("P", Marc, lp2, {a3}), D("P", Anne, lp, {a1}),
          D("P", Anne, lp2, {a3})}},
        {"un SMS par absence et destinataire", MM::MM_SMS, {s1, s2},
         {D("E", Lea, e1, {s1}), D("E", Lea, e1, {s2}), D("P", Marc, p1, {s1}), D("P", Marc, p1, {s2}),
          D("P", Anne, p1, {s1}), D("P", Anne, p1, {s2})}},
        {"l'étudiant qui refuse n'a rien, son parent si", MM::MM_SMS, {s3}, {D("P", Anne, p2, {s3})}},
        {"les étudiants avant les parents", MM::MM_SMS, {s3, s1},
         {D("E", Lea, e1, {s1}), D("P", Marc, p1, {s1}), D("P", Anne, p1, {s1}), D("P", Anne, p2, {s3})}},
        {"une absence sans modèle ne fait rien", MM::MM_SMS, {s4}, {}},
    };
    // The case name is printed on a failure, and EXPECT lets the remaining cases run.
    for (const TCas& c : cas)
        EXPECT_EQ(Destinataires(c.Media, c.Absences), c.Attendus) << c.Nom;
}

TEST_F(PublipostageAbsences, UnFiltreSansAbsenceLeDit)
{
    TInfosPublipostageOVAbsences run(&B, nullptr);
    run.SetMediaMessage(MM::MM_SMS);
    // The selection entry is empty while FA_Tous holds one absence. The run therefore has a
    // display, and the emptiness belongs to one filter of it.
    run.Init({{TypeFiltrageAffichage::FA_Selection, {}},
              {TypeFiltrageAffichage::FA_Tous, {{Absence(Lea, 2, MM::MM_SMS, ModeleSMS("E", G::GIM_Etudiant), 0), {}}}}});
    run.RemplirDonnees();
    // An ASSERT, because the calls below use display 0 and make no sense without it.
    ASSERT_EQ(run.NombreAffichagesSource(), 1);
    EXPECT_TRUE(run.ChoixModelesIndirect());
    // Parents remain a possible kind although the one absence has only a student template.
    EXPECT_TRUE(run.EstCategoriePossible(G::GIM_Parent, C::CM_Absence));
    EXPECT_EQ(run.ConstruireListeDestinataires(0, TypeFiltrageAffichage::FA_Selection), 0);
    // Read after the build that gave 0 recipients: the run must then report that the chosen filter
    // has no absence to refer to.
    EXPECT_TRUE(run.SansArticleMessageReference());
}

// The steps share one base and one set of dialogs and build on each other: the boxes accumulate,
// and a template created in one step is still there in the next. Their order cannot be changed
// freely.
TEST_F(PublipostageAbsences, ChoixDesModelesEtSesAvis)
{
    TDialoguesEssai dialogues;
    const uint32_t a = Absence(Lea, 3, MM::MM_SMS, 0, 0);

    // No absence template of the medium while Léa accepts: no template exists.
    const uint32_t divers = ModeleSMS(QStringLiteral("Divers"), G::GIM_Etudiant, C::CM_Divers);
    // The CM_Divers template has the right medium and kind but the wrong category, so it does not
    // count as a template to offer.
    EXPECT_FALSE(AffecterModelesAbsences(B, dialogues, {a}, MM::MM_SMS));
    EXPECT_EQ(dialogues.Choix, 0);
    ASSERT_EQ(dialogues.Boites.size(), 1u);
    EXPECT_EQ(dialogues.Boites[0], QStringLiteral("Sélection d'un SMS impossible ! / Aucun SMS type n'existe."));

    // Templates exist but nobody accepts: said so, and Zoé's student template is cleared.
    const uint32_t e1 = ModeleSMS(QStringLiteral("B élève"), G::GIM_Etudiant);
    const uint32_t e0 = ModeleSMS(QStringLiteral("A élève"), G::GIM_Etudiant);
    const uint32_t p1 = ModeleSMS(QStringLiteral("Parents"), G::GIM_Parent);
    // Anne is Zoé's only parent and Zoé refuses SMS, so withdrawing Anne's consent leaves nobody
    // to write to for an absence of Zoé.
    TypeResponsable anne = B.XiResponsable()->Get(Anne);
    anne.SMSAutorise = false;
    B.XiResponsable()->ModifierCS(Anne, anne);
    const uint32_t z = Absence(Zoe, 3, MM::MM_SMS, e1, 0);
    EXPECT_FALSE(AffecterModelesAbsences(B, dialogues, {z}, MM::MM_SMS));
    ASSERT_EQ(dialogues.Boites.size(), 2u);
    EXPECT_EQ(dialogues.Boites[1], QStringLiteral("Aucun destinataire n'accepte de recevoir des SMS. / Veuillez vérifier "
                                                  "leur fiche de renseignements (rubrique \"SMS\")"));
    // The call returned false and still wrote: a false answer does not mean that the absences are
    // untouched.
    EXPECT_EQ(Lire(z).NumeroSMSTypeEleve, 0u);

    // The choice: one list per kind, students first, Léa's current templates preselected (none).
    dialogues.Reponse = {1, 0};
    EXPECT_TRUE(AffecterModelesAbsences(B, dialogues, {a}, MM::MM_SMS));
    // Each key is a recipient kind with a category, and each value the index of the preselected
    // template in that kind's list; -1 stands for no preselection.
    const TModelesPreselectionnes attendu{{{EnumEnEntierStocke(G::GIM_Etudiant), EnumEnEntierStocke(C::CM_Absence)}, -1},
                                          {{EnumEnEntierStocke(G::GIM_Parent), EnumEnEntierStocke(C::CM_Absence)}, -1}};
    EXPECT_EQ(dialogues.Preselection, attendu);
    // The lists are in label order: "A élève" then "B élève".
    EXPECT_EQ(Lire(a).NumeroSMSTypeEleve, e1);
    // Index 0 of the parents' list, which holds a single absence template.
    EXPECT_EQ(Lire(a).NumeroSMSTypeResponsable, p1);
    (void)e0;
    (void)divers;

    // The same choice again: preselected, and no service called.
    const int ecritures = Service->Ecritures;
    // False although the choice was confirmed: the reply {1, 0} names the templates that the
    // absence already has, so nothing is modified.
    EXPECT_FALSE(AffecterModelesAbsences(B, dialogues, {a}, MM::MM_SMS));
    EXPECT_EQ(Service->Ecritures, ecritures);
    // The preselection now gives e1 as index 1 of the student list and p1 as index 0 of the parent
    // list, the same indices as the scripted reply.
    EXPECT_EQ(dialogues.Preselection.begin()->second, 1);
    EXPECT_EQ(std::next(dialogues.Preselection.begin())->second, 0);

    // Cancelled: nothing changes.
    dialogues.Reponse = {0, -1};
    // The reply {0, -1} differs from the current templates for both kinds, so applying it by
    // mistake would show up in the template and in the count of writes.
    dialogues.Confirmer = false;
    EXPECT_FALSE(AffecterModelesAbsences(B, dialogues, {a}, MM::MM_SMS));
    EXPECT_EQ(Lire(a).NumeroSMSTypeEleve, e1);
    EXPECT_EQ(Service->Ecritures, ecritures);
}

TEST_F(PublipostageAbsences, LEntreeOuvreLeDialogueDuMedia)
{
    TDialoguesEssai dialogues;
    const uint32_t e1 = ModeleSMS(QStringLiteral("Élève"), G::GIM_Etudiant);
    // The template is for the student alone, so of the two absences selected below only this one
    // yields a recipient, and only Léa: 1 in total.
    const uint32_t avec = Absence(Lea, 3, MM::MM_SMS, e1, 0);
    const uint32_t sans = Absence(Lea, 4, MM::MM_SMS, 0, 0);
    EXPECT_TRUE(PubliposterAbsences(B, dialogues, {avec, sans}, MM::MM_SMS));
    EXPECT_EQ(dialogues.Ouvertures, 1);
    EXPECT_EQ(dialogues.Destinataires, 1);

    // Nothing with a template: no dialog.
    EXPECT_FALSE(PubliposterAbsences(B, dialogues, {sans}, MM::MM_SMS));
    // Still 1: the earlier opening is the only one.
    EXPECT_EQ(dialogues.Ouvertures, 1);

    // A letter without printer opens nothing.
    dialogues.Imprimante = false;
    const uint32_t lettre = Absence(Lea, 5, MM::MM_Lettre, ModeleLettre(QStringLiteral("L"), G::GIM_Etudiant), 0);
    EXPECT_FALSE(PubliposterAbsences(B, dialogues, {lettre}, MM::MM_Lettre));
    EXPECT_EQ(dialogues.Ouvertures, 1);
    dialogues.Imprimante = true;
    // The same absence now opens the dialog, which shows that the missing printer alone had held
    // it back.
    EXPECT_TRUE(PubliposterAbsences(B, dialogues, {lettre}, MM::MM_Lettre));
    EXPECT_EQ(dialogues.Ouvertures, 2);
}

} // namespace
} // namespace orv
