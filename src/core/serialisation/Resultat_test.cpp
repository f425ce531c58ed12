#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/CollecteErreur.h"
#include "core/serialisation/Erreur.h"
#include "core/serialisation/NetException.h"
#include "core/serialisation/Resultat.h"
#include "core/serialisation/Stream.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <memory>

using namespace orv;

namespace {

QStringList Messages(const IResultats& r)
{
    QStringList l;
    for (const auto& x : r)
        l << x->GetStrMessage();
    return l;
}

IPtr<IResultat> Erreur(const QString& m)
{
    return IPtr<IResultat>(CreerPartage<TErreur>(m));
}

// An error with two children, each with one child.
IPtr<IResultat> Arbre()
{
    IPtr<IResultat> racine = Erreur("racine");
    IPtr<IResultat> a = Erreur("A");
    IPtr<IResultat> b(CreerPartage<TErreurAnnulation>(QStringLiteral("B")));
    a->Add(Erreur("A1").get());
    b->Add(IPtr<IResultat>(CreerPartage<TResultat>()).get());
    racine->Add(a.get());
    racine->Add(b.get());
    return racine;
}

} // namespace

TEST(TResultat, SuccesSansEnfantsEtAbsencesIgnorees)
{
    IPtr<IResultat> r = CreerPartage<TResultat>();
    EXPECT_TRUE(r->GetStrMessage().isEmpty());
    EXPECT_FALSE(r->GetEstUneErreur());
    EXPECT_FALSE(r->GetEstAnnulation());
    r->Add(nullptr);
    r->AddTo(nullptr);
    EXPECT_EQ(r->NombreFils(), 0);
    // Freed by its last reference whatever it was given: nothing leaks, nothing crashes.
}

TEST(TResultat, DescendantsEnPreOrdre)
{
    IPtr<IResultat> racine = Arbre();
    EXPECT_EQ(racine->NombreFils(), 2);
    EXPECT_EQ(Messages(racine->Fils()), (QStringList{"A", "B"}));
    EXPECT_EQ(Messages(racine->Descendants()), (QStringList{"A", "A1", "B", ""}));
    EXPECT_TRUE(racine->Fils().at(1)->GetEstAnnulation());
    EXPECT_TRUE(racine->Fils().at(1)->GetEstUneErreur()) << "a cancellation is an error";
}

TEST(TResultat, SansEnfantsSerialiseLEntierZero)
{
    TMemoryStream flux;
    TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
    IPtr<IResultat> r = CreerPartage<TResultat>();
    Supports<IFSComplet>(r)->SerialiserTout(&f, TFSComplet::Classe());
    EXPECT_EQ(flux.Donnees(), QByteArray(4, '\0'));
    flux.SetPosition(0);
    IPtr<IResultat> lu = CreerPartage<TResultat>();
    Supports<IFSComplet>(lu)->DeserialiserTout(&f, TFSComplet::Classe());
    EXPECT_EQ(lu->NombreFils(), 0);
    EXPECT_FALSE(lu->GetEstUneErreur());
}

TEST(TResultat, ArbreReluDansLOrdre)
{
    TMemoryStream flux;
    TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
    f.SerialiserInterface(Arbre().get(), TFSComplet::Classe());
    flux.SetPosition(0);
    IPtr<IResultat> lu = Supports<IResultat>(f.DeserialiserInterface(TFSComplet::Classe()));
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->GetStrMessage(), "racine");
    EXPECT_EQ(Messages(lu->Descendants()), (QStringList{"A", "A1", "B", ""}));
    const IResultats d = lu->Descendants();
    EXPECT_TRUE(d.at(2)->GetEstAnnulation());
    EXPECT_FALSE(d.at(3)->GetEstUneErreur());
    EXPECT_EQ(flux.TailleRestante(), 0);
}

TEST(TResultat, EnfantQuiNEstPasUnResultatAbandonne)
{
    // A result holding one child whose class is a serialisable exception, not a result.
    TMemoryStream flux;
    TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
    f.WriteString("TRESULTAT");
    f.WriteInteger(1);
    EExceptionSerialisable e(QStringLiteral("pas un résultat"));
    f.SerialiserInterface(static_cast<IFSComplet*>(&e), TFSComplet::Classe());
    flux.SetPosition(0);
    IPtr<IResultat> lu = Supports<IResultat>(f.DeserialiserInterface(TFSComplet::Classe()));
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->NombreFils(), 0);
    EXPECT_EQ(flux.TailleRestante(), 0);
}

TEST(TResultat, DeclencherExceptionSelonLaNature)
{
    IPtr<IResultat> annulation(CreerPartage<TErreurAnnulation>(QStringLiteral("Annulé par l'utilisateur")));
    try {
        annulation->DeclencherException();
    } catch (const EResultatAnnulation& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Annulé par l'utilisateur"));
        EXPECT_EQ(const_cast<EResultatAnnulation&>(e).GetResultat(), annulation);
    } catch (...) {
        ADD_FAILURE() << "a cancellation raises EResultatAnnulation";
    }
    try {
        Erreur("échec")->DeclencherException();
    } catch (const EResultatAnnulation&) {
        ADD_FAILURE() << "an error is no cancellation";
    } catch (const EResultat& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("échec"));
    }
}

TEST(TErreur, AjouterDansErreurEtMessageComplet)
{
    IPtr<IErreur> parent;
    IPtr<IErreur> enfant = Supports<IErreur>(Erreur("ligne 3 illisible"));
    enfant->AjouterDansErreur(parent, "Import impossible");
    ASSERT_TRUE(parent);
    IPtr<IErreur> second = Supports<IErreur>(Erreur("ligne 9 illisible"));
    second->AjouterDansErreur(parent, "ignoré: le parent existe");
    EXPECT_EQ(MessageErreurComplet(parent.get(), "\n"),
              QStringLiteral("Import impossible\nligne 3 illisible\nligne 9 illisible"));
}

TEST(TErreur, CollecterErreurSousUnSeulParent)
{
    IPtr<IErreur> cumul;
    CollecterErreur(nullptr, cumul, "Entête");
    EXPECT_FALSE(cumul); // no failure, no parent
    CollecterErreur(Supports<IErreur>(Erreur("un")), cumul, "Table COURS");
    CollecterErreur(Supports<IErreur>(Erreur("deux")), cumul, "ignoré: le parent existe");
    ASSERT_TRUE(cumul);
    EXPECT_EQ(cumul->GetStrMessage(), QStringLiteral("Table COURS"));
    EXPECT_EQ(Messages(cumul->Fils()), (QStringList{"un", "deux"}));
}

TEST(EResultat, RelueSansResultatGardeSonMessage)
{
    TMemoryStream flux;
    TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
    EResultat e(QStringLiteral("Base verrouillée"));
    f.SerialiserInterface(static_cast<IFSComplet*>(&e), TFSComplet::Classe());
    flux.SetPosition(0);
    // Exceptions are not counted: read as an interface, one is read whole and dropped...
    EXPECT_EQ(f.DeserialiserInterface(TFSComplet::Classe()), nullptr);
    EXPECT_EQ(flux.TailleRestante(), 0);
    // ...and it comes back owned through DeserialiserObjet.
    flux.SetPosition(0);
    Possede<TObject> possession = f.DeserialiserObjet(TFSComplet::Classe());
    auto* lu = dynamic_cast<EResultat*>(possession.get());
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(lu->Message(), QStringLiteral("Base verrouillée"));
    EXPECT_FALSE(lu->GetResultat());
}

TEST(EResultat, FamilleReluePourCeQuElleEstAvecSonArbre)
{
    TMemoryStream flux;
    TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
    EExceptionFichierManquant e(Arbre().get());
    EXPECT_EQ(e.Message(), "racine");
    f.SerialiserInterface(static_cast<IFSComplet*>(&e), TFSComplet::Classe());
    flux.SetPosition(0);
    Possede<TObject> possession = f.DeserialiserObjet(TFSComplet::Classe());
    auto* lu = dynamic_cast<EExceptionSerialisable*>(possession.get());
    ASSERT_NE(lu, nullptr);
    try {
        lu->Relancer();
    } catch (const EExceptionFichierManquant& x) {
        EXPECT_EQ(x.Message(), "racine");
        EXPECT_EQ(Messages(const_cast<EExceptionFichierManquant&>(x).GetResultat()->Descendants()),
                  (QStringList{"A", "A1", "B", ""}));
        EXPECT_STREQ(x.NomClasse(), "EExceptionFichierManquant");
    } catch (...) {
        ADD_FAILURE() << "read back as another class";
    }
}

TEST(EResultat, AjouterResultatParent)
{
    IPtr<IResultat> detail = Erreur("détail");
    EResultat e(detail.get());
    IPtr<IResultat> parent = Erreur("Sauvegarde impossible");
    e.AjouterResultatParent(parent.get());
    EXPECT_EQ(e.Message(), "Sauvegarde impossible");
    EXPECT_EQ(e.GetResultat(), parent);
    EXPECT_EQ(parent->Fils().value(0), detail);
    EXPECT_THROW(e.AjouterResultatParent(nullptr), EArgumentException);
}

TEST(EExceptionSerialisable, InterfacesNonComptees)
{
    auto possession = FairePossede<EExceptionArretServeurNecessaire>(QStringLiteral("arrêt"));
    auto* e = possession.get();
    IInterface* i = static_cast<IFSComplet*>(e);
    EXPECT_EQ(i->_AddRef(), 1);
    EXPECT_EQ(i->_Release(), 1);
    {
        IPtr<IArretServeurNecessaire> marque = Supports<IArretServeurNecessaire>(i);
        EXPECT_TRUE(marque);
        EXPECT_TRUE(Supports<IExceptionAvecResultat>(i));
        EXPECT_FALSE(Supports<IResultat>(i));
    }
    // Still alive after every reference went: its holder frees it.
    EXPECT_EQ(e->Message(), QStringLiteral("arrêt"));
    possession.reset();
}

TEST(EExceptionAbandonLecture, CauseEtErreur)
{
    IPtr<IErreur> err = Supports<IErreur>(Erreur("Version trop ancienne"));
    EExceptionAbandonLecture e(TypeCauseAbandonLecture::VersionTropAncienne, err.get());
    EXPECT_EQ(e.FCause, TypeCauseAbandonLecture::VersionTropAncienne);
    EXPECT_EQ(e.Message(), "Version trop ancienne");
    EExceptionAbandonLecture silencieux(static_cast<IResultat*>(err.get()));
    EXPECT_TRUE(silencieux.Message().isEmpty());
    EXPECT_FALSE(silencieux.GetResultat());
    EXPECT_EQ(silencieux.FCause, TypeCauseAbandonLecture::PasDErreur);
}

TEST(TResultat, ImbricationTropProfondeRefusee)
{
    // Results within results, deeper than any real tree: refused instead of exhausting the stack.
    TMemoryStream flux;
    TBinaryFormatter f(TEncodage::UTF8(), false, &flux, false);
    for (int i = 0; i <= TCustomFormatter::ProfondeurMaxObjets; ++i) {
        f.WriteString("TRESULTAT");
        f.WriteInteger(1);
    }
    f.WriteString("NIL");
    flux.SetPosition(0);
    EXPECT_THROW(f.DeserialiserInterface(TFSComplet::Classe()), EReadError);

    // One level less reads.
    flux.Clear();
    for (int i = 0; i < TCustomFormatter::ProfondeurMaxObjets; ++i) {
        f.WriteString("TRESULTAT");
        f.WriteInteger(i + 1 < TCustomFormatter::ProfondeurMaxObjets ? 1 : 0);
    }
    flux.SetPosition(0);
    EXPECT_TRUE(f.DeserialiserInterface(TFSComplet::Classe()));
}

TEST(TResultat, NombreDEnfantsImpossibleRefuse)
{
    // A count of children the rest of the stream cannot hold.
    for (bool exceptions : {true, false}) {
        TMemoryStream flux;
        TBinaryFormatter f(TEncodage::UTF8(), exceptions, &flux, false);
        f.WriteString("TRESULTAT");
        f.WriteInteger(100000000);
        f.WriteString("NIL");
        flux.SetPosition(0);
        if (exceptions) {
            EXPECT_THROW(f.DeserialiserInterface(TFSComplet::Classe()), EReadError);
        } else {
            IPtr<IResultat> lu = Supports<IResultat>(f.DeserialiserInterface(TFSComplet::Classe()));
            ASSERT_TRUE(lu);
            EXPECT_EQ(lu->NombreFils(), 0);
        }
    }
}
