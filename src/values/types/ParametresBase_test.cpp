/*
 * Exercises the change protocol of a parameter set, the dictionary that carries command arguments,
 * and the paths of change events. A small set with two settings stands between two helpers: a fake
 * persistence layer that records commands and keeps a rollback copy, and a subscriber that records
 * events. A setter first lets the persistence take its copy, then writes the field, then sends the
 * numbered command; the duration setter finally notifies the publisher. A received command goes
 * the other way, from number and dictionary to the same setters.
 */
#include "values/types/ParametresBase.h"

#include "core/serialisation/NetException.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <memory>

using namespace orv;

namespace {

// A parameter set with two settings, following the change protocol.
class TParametresEssai : public TParametresBase
{
public:
    ORV_META_CLASSE(TParametresEssai, TParametresBase)
    enum : int32_t { cModifDuree = 0, cModifLibelle = 1 };

    // Writes the fields directly, so loading the defaults takes no rollback copy, sends no command
    // and raises no event.
    void Initialiser() override
    {
        FDuree = 60;
        FLibelle = QStringLiteral("Heure");
    }
    // Picks the setter by command number and returns false for an unknown one. The value is read
    // before the setter runs, so a value of the wrong type throws with the field untouched.
    bool TraiterCommandeModification(int32_t AIdentifiantMethode, const TDictionnaireParametres& AParametres) override
    {
        if (AIdentifiantMethode == cModifDuree)
            SetDuree(AParametres.GetInteger(QString()));
        else if (AIdentifiantMethode == cModifLibelle)
            SetLibelle(AParametres.GetChaine(QString()));
        else
            return false;
        return true;
    }
    void Assign(const TParametresBase& ASource) override
    {
        // The reference cast throws std::bad_cast if the source is of another class. Fields are
        // then copied without the setters, so a rollback is not itself sent as a change.
        const auto& s = dynamic_cast<const TParametresEssai&>(ASource);
        FDuree = s.FDuree;
        FLibelle = s.FLibelle;
    }

    void SetDuree(int32_t AValeur)
    {
        // An equal value ends here: no copy, no command and no event.
        if (FDuree == AValeur)
            return;
        // Must come before the write, since the rollback copy is taken from the current fields.
        // Going from 60 to 90, the copy has to hold 60.
        CheckInitTransaction();
        FDuree = AValeur;
        if (!GestionLocale())
            NetModifier(cModifDuree, {MakeInteger(AValeur, QString())}, false);
        // The event argument is the address of this call's parameter, so a subscriber has to copy
        // the value before it returns.
        if (Publisher())
            Publisher()->NotifierParametreBase(this, TypeOperation::cNotifApresModification, QStringLiteral("Duree"), &AValeur);
    }
    // Same order as SetDuree, without the publisher step.
    void SetLibelle(const QString& AValeur)
    {
        if (FLibelle == AValeur)
            return;
        CheckInitTransaction();
        FLibelle = AValeur;
        if (!GestionLocale())
            NetModifier(cModifLibelle, {MakeChaine(AValeur, QString())}, false);
    }

    int32_t FDuree = 0;
    QString FLibelle;
};

// The stored-data layer's side: a rollback copy once per transaction, the commands sent.
class TPersistanceFactice : public TObjetInterfacable, public virtual IPersistanceParametresBase
{
public:
    // Keeps a plain pointer, so the set must outlive this object.
    explicit TPersistanceFactice(TParametresBase* ASet) : FSet(ASet) {}
    ORV_INTERFACES(TObjetInterfacable, IPersistanceParametresBase)

    void CheckInitTransaction() override
    {
        // An existing copy is kept, so later changes in the same transaction cannot replace the
        // state from its start.
        if (!EnTransaction || Copie)
            return;
        Copie = TranstyperPossession<TParametresBase>(FSet->ClassType().Creer());
        Copie->Assign(*FSet);
        ++NombreCopies;
    }
    // Identifiers accumulate over calls, while the parameters and the flag are those of the last
    // command only.
    void NetModifier(int32_t AId, const QList<IPtr<ICustomParametre>>& AParametres, bool ARassembles) override
    {
        Identifiants.append(AId);
        Dernieres = AParametres;
        Rassembles = ARassembles;
    }
    bool GestionLocale() override { return Locale; }
    int32_t GetRangBase() override { return 0; }
    QString GetNomFichier() override { return QString(); }
    bool NetBaseEstChargee() override { return true; }

    // Needs a copy, so at least one change must have been made in the transaction. Dropping the
    // copy lets the next transaction take a fresh one.
    void AnnulerTransaction()
    {
        FSet->Assign(*Copie);
        Copie.reset();
        EnTransaction = false;
    }

    TParametresBase* FSet;
    bool EnTransaction = false;
    bool Locale = false;
    Possede<TParametresBase> Copie;
    int NombreCopies = 0;
    QList<int32_t> Identifiants;
    QList<IPtr<ICustomParametre>> Dernieres;
    bool Rassembles = false;
};

class TAbonne
{
public:
    // Stores the path joined by slashes. The cast relies on the sender passing the address of an
    // int32_t, as SetDuree does.
    void Recevoir(TPublisher*, const QStringList& AEvenement, void* AArg)
    {
        Evenements.append(AEvenement.join(QLatin1Char('/')));
        if (AArg)
            Valeur = *static_cast<int32_t*>(AArg);
    }
    QStringList Evenements;
    int32_t Valeur = 0;
};

} // namespace

TEST(ParametresBase, RetourALaCopieDeLaTransaction)
{
    Possede<TParametresEssai> set(Creer<TParametresEssai>());
    set->Initialiser();
    IPtr<TPersistanceFactice> persistance = CreerPartage<TPersistanceFactice>(set.get());
    set->SetPersistanceParametresBase(persistance.get());

    // Set before the first setter, otherwise CheckInitTransaction would take no copy and there
    // would be nothing to return to.
    persistance->EnTransaction = true;
    set->SetDuree(90);
    set->SetLibelle(QStringLiteral("Séance"));
    EXPECT_EQ(persistance->NombreCopies, 1); // once per transaction
    EXPECT_EQ(persistance->Identifiants, (QList<int32_t>{0, 1}));
    // Two commands were sent, but only the parameters of the second, the label, are still held.
    ASSERT_EQ(persistance->Dernieres.size(), 1);
    EXPECT_EQ(persistance->Dernieres.at(0)->GetNom(), QString());

    persistance->AnnulerTransaction();
    EXPECT_EQ(set->FDuree, 60);
    EXPECT_EQ(set->FLibelle, QStringLiteral("Heure"));
}

TEST(ParametresBase, GestionLocaleEtSansPersistance)
{
    Possede<TParametresEssai> set(Creer<TParametresEssai>());
    set->Initialiser();
    set->SetDuree(30); // no persistence: changes locally, sends nothing
    EXPECT_EQ(set->FDuree, 30);
    EXPECT_TRUE(set->GestionLocale());

    IPtr<TPersistanceFactice> persistance = CreerPartage<TPersistanceFactice>(set.get());
    persistance->Locale = true;
    set->SetPersistanceParametresBase(persistance.get());
    // 45 differs from the 30 set above, so the setter passes its equality test and only the local
    // mode holds the command back.
    set->SetDuree(45);
    EXPECT_TRUE(persistance->Identifiants.isEmpty());
}

TEST(ParametresBase, CommandeRecueAppliqueeParSonNumero)
{
    Possede<TParametresEssai> set(Creer<TParametresEssai>());
    set->Initialiser();
    TDictionnaireParametres d;
    d.AjouterParametres({TParametresBase::MakeInteger(120, QString())});
    EXPECT_TRUE(set->TraiterCommandeModification(TParametresEssai::cModifDuree, d));
    EXPECT_EQ(set->FDuree, 120);
    // The dictionary holds an integer, so reading it as a string throws before SetLibelle is
    // reached.
    EXPECT_THROW((void)set->TraiterCommandeModification(TParametresEssai::cModifLibelle, d), EInvalidCast);
    EXPECT_EQ(set->FLibelle, QStringLiteral("Heure"));
}

TEST(ParametresBase, AddParametreGranditParDix)
{
    QList<IPtr<ICustomParametre>> parametres;
    // Number of slots in use, advanced by AddParametre. The list's own size also counts the free
    // slots.
    int32_t n = 0;
    TParametresBase::AddParametre(parametres, TParametresBase::MakeBoolean(true, QStringLiteral("P0")), n);
    EXPECT_EQ(parametres.size(), 10);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(parametres.at(0)->GetNom(), QStringLiteral("P0"));
    // Fills slots 1 to 9 of the first block, which brings n to 10 without growth.
    for (int i = 1; i < 10; ++i)
        TParametresBase::AddParametre(parametres, TParametresBase::MakeInteger(i, QStringLiteral("P%1").arg(i)), n);
    EXPECT_EQ(parametres.size(), 10);
    // The eleventh parameter finds no free slot: the list grows from 10 to 20 and the parameter
    // lands at index 10.
    TParametresBase::AddParametre(parametres, TParametresBase::MakeInteger(10, QStringLiteral("P10")), n);
    EXPECT_EQ(parametres.size(), 20);
    EXPECT_EQ(n, 11);
    EXPECT_EQ(parametres.at(10)->GetNom(), QStringLiteral("P10"));
}

TEST(DictionnaireParametres, LecturesParNom)
{
    TypeDomaine d;
    d.Ajouter(4);
    TDictionnaireParametres dico;
    dico.AjouterParametres({TParametresBase::MakeInteger(7, QStringLiteral("Duree")),
                            TParametresBase::MakeChaine(QStringLiteral("x"), QStringLiteral("Nom")),
                            TParametresBase::MakeDomaine(d, QStringLiteral("Semaines")),
                            TParametresBase::MakeDateTime(TDateTime(2.5), QStringLiteral("Date"))});

    int32_t v = -1;
    EXPECT_TRUE(dico.TryGetInteger(QStringLiteral("Duree"), v));
    EXPECT_EQ(v, 7);
    // Put back to -1 so that the next check shows a failed lookup leaves the output alone.
    v = -1;
    EXPECT_FALSE(dico.TryGetInteger(QStringLiteral("Absent"), v));
    EXPECT_EQ(v, -1);
    // Case-sensitive names.
    EXPECT_FALSE(dico.TryGetInteger(QStringLiteral("duree"), v));
    EXPECT_EQ(dico.GetDomaine(QStringLiteral("Semaines")).FValeur, d.FValeur);
    EXPECT_EQ(double(dico.GetDateTime(QStringLiteral("Date"))), 2.5);
    EXPECT_EQ(dico.GetParametre(QStringLiteral("Nom"))->Nom(), QStringLiteral("Nom"));
    EXPECT_EQ(dico.GetParametre(QStringLiteral("Absent")), nullptr);

    // A try block rather than EXPECT_THROW, because the message is checked as well as the type.
    try {
        dico.GetInteger(QStringLiteral("duree"));
        FAIL();
    } catch (const EExceptionLectureFichier& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Nom de paramètres inconnu"));
    }
    QString s;
    // A name that exists with another type throws; false is kept for an absent name.
    EXPECT_THROW(dico.TryGetChaine(QStringLiteral("Duree"), s), EInvalidCast);
}

TEST(PublisherParametresBase, CheminsDesEvenements)
{
    Possede<TParametresEssai> set(Creer<TParametresEssai>());
    struct Cas { TypeOperation Op; const char* Nom; const char* Attendu; };
    // The generic operation stops at the class name even when a setting is given, while a precise
    // one adds its own name and then the setting's.
    const Cas cas[] = {
        {TypeOperation::cNotifGenerique, "Duree", "PARAMBASE/TParametresEssai"},
        {TypeOperation::cNotifApresModification, "", "PARAMBASE/TParametresEssai/ApresModification"},
        {TypeOperation::cNotifApresModification, "Duree", "PARAMBASE/TParametresEssai/ApresModification/Duree"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TPublisherParametresBase::Evenement(set.get(), c.Op, QString::fromLatin1(c.Nom)).join(QLatin1Char('/')),
                  QString::fromLatin1(c.Attendu));

    TPublisherParametresBase publisher;
    set->SetPublisher(&publisher);
    set->Initialiser();
    TAbonne abonne;
    const auto rappel = TypeCallbackNotification::De<&TAbonne::Recevoir>(&abonne);
    // Subscribed to the generic path, the subscriber still receives the more precise event that
    // SetDuree raises.
    EXPECT_TRUE(publisher.GestionAbonnementParametreBase(true, rappel, set.get(), QString(), TypeOperation::cNotifGenerique));
    set->SetDuree(75);
    ASSERT_EQ(abonne.Evenements.size(), 1);
    EXPECT_EQ(abonne.Valeur, 75);
    EXPECT_TRUE(publisher.GestionAbonnementParametreBase(false, rappel, set.get(), QString(), TypeOperation::cNotifGenerique));
    set->SetDuree(80);
    // Still one event: the change to 80 came after the subscription was withdrawn.
    EXPECT_EQ(abonne.Evenements.size(), 1);
}
