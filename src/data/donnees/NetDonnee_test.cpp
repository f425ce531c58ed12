/*
 * Drives TCustomNetDonnee through a subclass whose steps log their names and fail on request, with
 * no real stored data. The tests read that log to check which steps ran and in what order, and
 * compare the gathered errors with the failures asked for. The same log records the
 * partial-sending hooks. The last test follows an item's ties to its owner, its creation version
 * and its deletion event.
 */
#include "data/donnees/NetDonnee.h"

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/NetException.h"
#include "platform/rtl/Possede.h"

#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

using namespace orv;

namespace {

// A data item whose steps record their calls and fail when told to.
class TDonneeEtapes : public TCustomNetDonnee
{
public:
    // AEchecs holds the names of the steps that must fail, spelled as they are passed to Etape; a
    // name that matches no step has no effect.
    TDonneeEtapes(TObject* ANetBase, const QString& ANom, QSet<QString> AEchecs)
        : TCustomNetDonnee(ANetBase, ANom), FEchecs(std::move(AEchecs))
    {
    }

    IPtr<IErreur> LireEnteteDonnee(IFormatter*) override { return Etape("LireEntete"); }
    IPtr<IErreur> LireContenuDonnee(IFormatter*) override { return Etape("LireContenu"); }
    IPtr<IErreur> FaireAvantLectureDonnee() override { return Etape("AvantLecture"); }
    IPtr<IErreur> FaireApresLectureDonnee() override { return Etape("ApresLecture"); }
    IPtr<IErreur> EcrireEnteteDonnee(IFormatter*) override { return Etape("EcrireEntete"); }
    IPtr<IErreur> EcrireContenuDonnee(IFormatter*) override { return Etape("EcrireContenu"); }
    IPtr<IErreur> FaireAvantEcritureDonnee() override { return Etape("AvantEcriture"); }
    IPtr<IErreur> FaireApresEcritureDonnee() override { return Etape("ApresEcriture"); }
    void ActiverEnvoiPartiel() override { FEtapes << QStringLiteral("Activer"); }
    void DesactiverEnvoiPartiel() override { FEtapes << QStringLiteral("Desactiver"); }
    // Differs from the empty string of the base class, so the deletion test can tell which of the
    // two answered.
    QString NomClasseStructureMemoireAssociee() override { return QStringLiteral("TXiEtapes"); }

    QStringList FEtapes;

private:
    // Logs before it decides on failure, so a failing step appears in FEtapes too. The error's
    // message is the step's own name, which lets a test match errors to steps.
    IPtr<IErreur> Etape(const QString& ANom)
    {
        FEtapes << ANom;
        return FEchecs.contains(ANom) ? IPtr<IErreur>(CreerPartage<TErreur>(ANom)) : nullptr;
    }
    QSet<QString> FEchecs;
};

// A database object that offers its information interface.
class TNetBaseFactice : public TObjetInterfacable, public virtual IInfosNetBase
{
public:
    TNetBaseFactice() = default;
    ORV_INTERFACES(TObjetInterfacable, IInfosNetBase)
};

// Keeps text such as "SALLE:TXiEtapes" rather than the pointer, which is no longer usable once the
// item has been destroyed.
class TObservateurSuppression
{
public:
    // The data item is still whole: its own overrides answer.
    void SurSuppression(TCustomNetDonnee* ADonnee)
    {
        FSupprimes << ADonnee->NomDonnee() + QLatin1Char(':') + ADonnee->NomClasseStructureMemoireAssociee();
    }
    QStringList FSupprimes;
};

// Lists the messages of the direct children in the order they were gathered; deeper levels are not
// visited.
QStringList MessagesFils(IResultat* AResultat)
{
    QStringList r;
    for (const IPtr<IResultat>& f : AResultat->Fils())
        r << f->GetStrMessage();
    return r;
}

} // namespace

TEST(NetDonnee, LesEtapesEnEchecSontReuniesSousUnMessage)
{
    // Echecs has no order, but FilsAttendus does: the children must come in the order of the
    // steps, whatever the order in which the failures were requested.
    const struct
    {
        bool Ecriture;
        QSet<QString> Echecs;
        QStringList FilsAttendus;
    } cas[] = {
        {true,
         {"AvantEcriture", "EcrireEntete", "EcrireContenu", "ApresEcriture"},
         {"AvantEcriture", "EcrireEntete", "EcrireContenu", "ApresEcriture"}},
        {true, {"EcrireContenu"}, {"EcrireContenu"}},
        {false,
         {"AvantLecture", "LireEntete", "LireContenu", "ApresLecture"},
         {"AvantLecture", "LireEntete", "LireContenu", "ApresLecture"}},
        {false, {"LireEntete", "ApresLecture"}, {"LireEntete", "ApresLecture"}},
    };
    for (const auto& c : cas) {
        // Labels a failed check with the expected children, which tells the cases of the loop
        // apart.
        SCOPED_TRACE(c.FilsAttendus.join(QLatin1Char(',')).toStdString());
        Possede<TDonneeEtapes> d(Creer<TDonneeEtapes>(nullptr, QStringLiteral("COURS"), c.Echecs));
        Possede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncodage::UTF8(), true));
        IPtr<IResultat> resultat;
        try {
            if (c.Ecriture)
                d->SerialiserTout(f.get(), nullptr);
            else
                d->DeserialiserTout(f.get(), nullptr);
            // Reached only when the call returned normally; resultat is then still null and the
            // ASSERT below ends the test.
            ADD_FAILURE() << "une étape en échec doit lever l'exception";
        } catch (const EExceptionSerializationNetDonnee& e) {
            // The exception type must agree with the direction: a write that raised the reading
            // exception would land in the other handler and fail there.
            EXPECT_TRUE(c.Ecriture);
            // The cast is needed because the exception is caught by const reference. Holding the
            // result in resultat keeps it available after the handler has ended and the exception
            // is gone.
            resultat = const_cast<EExceptionSerializationNetDonnee&>(e).GetResultat();
            EXPECT_EQ(e.Message(), QStringLiteral("Erreur de sérialisation NetDonnee COURS"));
        } catch (const EExceptionDeserializationNetDonnee& e) {
            EXPECT_FALSE(c.Ecriture);
            resultat = const_cast<EExceptionDeserializationNetDonnee&>(e).GetResultat();
            EXPECT_EQ(e.Message(), QStringLiteral("Erreur de désérialisation NetDonnee COURS"));
        }
        // An ASSERT, because the next lines dereference the pointer.
        ASSERT_TRUE(resultat);
        EXPECT_TRUE(resultat->GetEstUneErreur());
        EXPECT_EQ(MessagesFils(resultat.get()), c.FilsAttendus);
        // Every step ran, in order, the failed ones included.
        const QStringList etapes = c.Ecriture
                                       ? QStringList{"AvantEcriture", "EcrireEntete", "EcrireContenu", "ApresEcriture"}
                                       : QStringList{"AvantLecture", "LireEntete", "LireContenu", "ApresLecture"};
        // The expected log depends only on the direction. With EcrireContenu alone failing there
        // is one child, yet the log still has four entries.
        EXPECT_EQ(d->FEtapes, etapes);
    }
}

TEST(NetDonnee, SansErreurRienNEstLeve)
{
    Possede<TDonneeEtapes> d(Creer<TDonneeEtapes>(nullptr, QStringLiteral("PARAM"), QSet<QString>{}));
    Possede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncodage::UTF8(), true));
    EXPECT_NO_THROW(d->SerialiserTout(f.get(), nullptr));
    EXPECT_NO_THROW(d->DeserialiserTout(f.get(), nullptr));
    // Both directions write to the same log: 4 writing steps + 4 reading steps = 8.
    EXPECT_EQ(d->FEtapes.size(), 8);
}

TEST(NetDonnee, EnvoiPartielAppelleLeCrochetSeulementAuChangement)
{
    Possede<TDonneeEtapes> d(Creer<TDonneeEtapes>(nullptr, QStringLiteral("X"), QSet<QString>{}));
    // The flag starts at false, so this is no change and no hook is called.
    d->SetEnvoiPartiel(false);
    EXPECT_TRUE(d->FEtapes.isEmpty());
    d->SetEnvoiPartiel(true);
    d->SetEnvoiPartiel(true);
    d->SetEnvoiPartiel(false);
    // Of the calls true, true, false, the second changes nothing, which leaves one entry for each
    // real change.
    EXPECT_EQ(d->FEtapes, (QStringList{"Activer", "Desactiver"}));
    // Starts from the bare IInterface, so the interface has to be found by query and not by a
    // static conversion.
    IPtr<INetEnvoiPartiel> e = Supports<INetEnvoiPartiel>(static_cast<IInterface*>(static_cast<INetEnvoiPartiel*>(d.get())));
    ASSERT_TRUE(e);
    EXPECT_FALSE(e->GetEnvoiPartiel());
}

TEST(NetDonnee, ProprietaireVersionEtSuppression)
{
    // The owners and the observer are declared before the items and so outlive them; an item keeps
    // a plain pointer to its owner.
    TNetBaseFactice base;
    TObject autre;
    TObservateurSuppression observateur;
    Possede<TDonneeEtapes> d = Creer<TDonneeEtapes>(&base, QStringLiteral("SALLE"), QSet<QString>{});
    EXPECT_EQ(d->InfosNetBase(), static_cast<IInfosNetBase*>(&base));
    EXPECT_TRUE(d->VerifierBase(&base));
    EXPECT_FALSE(d->VerifierBase(&autre));
    EXPECT_EQ(d->VersionCreation(), TypeVersion{});
    d->SetVersionCreation(8, 0, 2, 1);
    EXPECT_EQ(d->VersionCreation(), TypeVersion::FaireVersion(8, 0, 2, 1));
    d->OnDelete().Add(TOnDeleteCustomNetDonnee::De<&TObservateurSuppression::SurSuppression>(&observateur));
    d.reset();
    // One entry shows that the event fired once. The part after the colon shows that it fired
    // before the derived class was destroyed; from the base destructor alone the text would be
    // "SALLE:".
    EXPECT_EQ(observateur.FSupprimes, QStringList{"SALLE:TXiEtapes"});
    // The data item gave back its reference to its owner's interface.
    EXPECT_EQ(base.CompteurReferences(), 0);

    // An owner without the interface: none kept.
    Possede<TDonneeEtapes> sansInfos(Creer<TDonneeEtapes>(&autre, QStringLiteral("Y"), QSet<QString>{}));
    EXPECT_EQ(sansInfos->InfosNetBase(), nullptr);
}

