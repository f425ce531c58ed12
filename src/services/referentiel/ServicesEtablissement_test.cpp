// The establishment and print-format services over an empty timetable base, the external-file
// service stood in for by one that records its calls: kind 0 clears an establishment's kind and
// an unknown one is refused before anything is read; a format's file follows its kind and is
// renamed with it; a format whose file is gone is deleted; an unknown format is not synchronised.

#include "services/referentiel/ServicesEtablissement.h"

#include "business/testing/BaseEssaiRelations.h"
#include "core/serialisation/FluxSerialisable.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "data/xi/ExceptionsXi.h"
#include "domain/documents/FormatImpression.h"
#include "domain/etablissements/Etablissement.h"
#include "domain/etablissements/GenreEtablissement.h"
#include "domain/fichierexterne/FichierExterne.h"
#include "domain/fichierexterne/ServiceFichierExterne.h"
#include "platform/rtl/Exception.h"
#include "services/referentiel/ServicesReferentielOV.h"
#include "services/testing/ServicesVoisinsEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// Records what it is asked; a created file gets its row, without anything on disk.
class TFichiersExternesEssai : public TObjetInterfacable, public virtual IServiceFichierExterne
{
public:
    // The base is borrowed, not owned: it must outlive this object, because CreerFichier writes
    // into it.
    explicit TFichiersExternesEssai(TBaseXiOV* ABase) : FBase(ABase) {}
    ORV_INTERFACES(TObjetInterfacable, IServiceFichierExterne)
    void CreerFichier(const QString& ANom, uint32_t AGenre, TFluxSerialisable*, uint32_t& ANumeroCree) override
    {
        // The log entry carries the name and the kind, so the tests can compare the call text for
        // text; the stream is ignored.
        Appels << QStringLiteral("CreerFichier(%1,%2)").arg(ANom).arg(AGenre);
        TypeFichierExterne f;
        f.Genre = AGenre;
        f.CheminRelatif = ANom;
        // A real row is created so that the number handed back designates something in the base;
        // the format can then store it and the tests can find it again as NumeroFichierExterne.
        ANumeroCree = FBase->XiFichierExterne()->CreerCS(f);
    }
    void CreerEnregistrement(const QString&, uint32_t, int64_t, const QString&, uint32_t&) override {}
    void CreerEnregistrementFichier(const QString&, uint32_t, TFluxSerialisable*, uint32_t&) override {}
    void ModifierNomFichier(uint32_t ANumero, const QString& ANom) override
    {
        Appels << QStringLiteral("ModifierNomFichier(%1,%2)").arg(ANumero).arg(ANom);
    }
    void ModifierFichier(uint32_t ANumero, TFluxSerialisable*, bool APhysiqueSeulement) override
    {
        // The flag is printed as 1 or 0, since a bool passed to arg is formatted as an integer.
        Appels << QStringLiteral("ModifierFichier(%1,%2)").arg(ANumero).arg(APhysiqueSeulement);
    }
    // Answers success without leaving a trace in Appels, so a test cannot see from the log that
    // this was called.
    bool ModifierEnregistrement(uint32_t, TFluxSerialisable*) override { return true; }
    bool RenommerFichierPhysique(const QString&, const QString&, uint32_t) override { return true; }
    void GestionFichierPhysiqueAbsent(uint32_t) override {}
    void SupprimerFichier(uint32_t ANumero, bool AAccepteAbsent) override
    {
        // Logged before the possible refusal: a call that throws still appears in Appels, and a
        // test that retries has to clear the list first.
        Appels << QStringLiteral("SupprimerFichier(%1,%2)").arg(ANumero).arg(AAccepteAbsent);
        // Only the refusal is simulated. When the call is accepted, the file's row stays in the
        // base, so tests can check the request but not the disappearance of the file.
        if (Refuser)
            throw EInvalidOperation(QStringLiteral("refus"));
    }
    bool SupprimerFichierPhysique(uint32_t) override { return true; }
    void SupprimerArticle(uint32_t) override {}
    void SupprimerFichiersObsoletes() override {}
    void SupprimerRollBackInformations() override {}
    void RollBack() override {}

    // Calls in the order received. Tests clear it between steps so that a comparison covers the
    // last step alone.
    QStringList Appels;
    // While true, SupprimerFichier throws; the other methods are unaffected.
    bool Refuser = false;

private:
    TBaseXiOV* FBase;
};

class ServicesEtablissement : public ::testing::Test
{
protected:
    // The recording service is registered in the same list as the real ones, under the file
    // interface, which is how the format service comes to call it. The transaction object is
    // installed on the base first; the rollback test depends on it.
    void SetUp() override
    {
        Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        CreerServicesReferentiel(&Liste, nullptr, F.Base);
        // Fichiers is a plain pointer to the object kept by the list, so it must not be used once
        // the list has been emptied.
        Fichiers = test::EnregistrerService<IServiceFichierExterne>(Liste, CreerPartage<TFichiersExternesEssai>(F.Base));
        Formats = Liste.DonnerInterface<IServiceFormatImpression>();
    }
    // Undoes SetUp from the outside in: the format service is let go, then the list is emptied,
    // and the base loses its transaction object last, when the services are no longer listed.
    void TearDown() override
    {
        Formats = {};
        Liste.Vider();
        TSetupBaseXi::SetBaseTrans(F.Base, nullptr);
    }
    // The format of that name, created through the service.
    uint32_t Format(const QString& ANom, TypeGenreFormatImpression AGenre)
    {
        // Creer returns no number, so the new row is found again by scanning for its name. Names
        // must therefore be distinct within a test, or the first match would be returned.
        TFluxSerialisable flux;
        Formats->Creer(ANom, AGenre, &flux);
        for (uint32_t n : Base.XiFormatImpression()->NumerosArticles())
            if (Base.XiFormatImpression()->Get(n).NomDuFormat == ANom)
                return n;
        // 0 stands for "not created"; callers can test it with ASSERT_NE.
        return 0;
    }

    test::TBaseEssaiVide F;
    // Bound while the fixture is being constructed, so F has to stay declared before it.
    TBaseXiOV& Base = *F.Base;
    IPtr<test::TBaseTransEssai> Transactions;
    TListeProxiesServicesInvocables Liste;
    TFichiersExternesEssai* Fichiers = nullptr;
    IPtr<IServiceFormatImpression> Formats;
};

TEST_F(ServicesEtablissement, LeGenre0EffaceLeGenreEtUnGenreInconnuEstRefuse)
{
    IPtr<IServiceEtablissement> s = DonnerServiceEtablissement(&Liste);
    uint32_t vide = 0, genre = 0, etab = 0;
    // The empty kind a base has from its initial articles.
    DonnerServiceGenreEtablissement(&Liste)->Creer(QString(), vide);
    // Set by hand because the base starts without initial articles. The later check that kind 0 is
    // stored as this row's number rests on it.
    Base.XiGenreEtablissement()->FNumeroArticleVide = vide;
    DonnerServiceGenreEtablissement(&Liste)->Creer(QStringLiteral("Lycée"), genre);
    // Rank and RNE are given here so that the end of the test can show that the later
    // modifications left them alone.
    s->CreerAvecRangEtRNE(2, QStringLiteral("0350001A"), etab);
    s->ModifierGenreEtablissement(etab, genre);
    EXPECT_EQ(Base.XiEtablissement()->Get(etab).NumeroGenreEtablissement, genre);
    // 0 is not stored as such: the establishment ends up with the number of the empty kind, which
    // is a real row.
    s->ModifierGenreEtablissement(etab, 0);
    EXPECT_EQ(Base.XiEtablissement()->Get(etab).NumeroGenreEtablissement, vide);
    // Refused on the kind even for an establishment that does not exist.
    EXPECT_THROW(s->ModifierGenreEtablissement(9999, 4242), EExceptionArticleInexistant);

    s->ModifierCheminExportLumerel(etab, QStringLiteral("/export/lumerel"));
    // Read again after the change of path, to check that one field moved and that the rest of the
    // record was kept.
    const TypeEtablissement e = Base.XiEtablissement()->Get(etab);
    EXPECT_EQ(e.CheminExportationLumerel, QStringLiteral("/export/lumerel"));
    EXPECT_EQ(e.RangEtablissement, 2u);
    EXPECT_EQ(e.NumeroRNE, QStringLiteral("0350001A"));
}

TEST_F(ServicesEtablissement, LeFichierDUnFormatSuitSonGenreEtSonNom)
{
    const uint32_t modele = Format(QStringLiteral("Grille"), TypeGenreFormatImpression::GFI_Modele);
    const uint32_t perso = Format(QStringLiteral("Mien"), TypeGenreFormatImpression::GFI_FormatPerso);
    ASSERT_NE(modele, 0u);
    ASSERT_NE(perso, 0u);
    // Both calls are expected in creation order, with file kind 4 for the GFI_Modele format and 5
    // for the GFI_FormatPerso one. The names come from ConstruireNomFichier, so the test follows
    // that rule instead of spelling it out.
    EXPECT_EQ(Fichiers->Appels,
              (QStringList{QStringLiteral("CreerFichier(%1,4)")
                               .arg(TXiFormatImpression::ConstruireNomFichier(QStringLiteral("Grille"), TypeGenreFormatImpression::GFI_Modele)),
                           QStringLiteral("CreerFichier(%1,5)")
                               .arg(TXiFormatImpression::ConstruireNomFichier(QStringLiteral("Mien"), TypeGenreFormatImpression::GFI_FormatPerso))}));
    Fichiers->Appels.clear();

    // Taken before the renaming and compared again at the end: the format must keep the same file
    // row, not receive a new one.
    const uint32_t fichier = Base.XiFormatImpression()->Get(perso).NumeroFichierExterne;
    Formats->ModifierNom(perso, QStringLiteral("Autre"));
    // Comparing the whole list also proves that the renaming neither rewrote the content nor
    // deleted and recreated the file.
    EXPECT_EQ(Fichiers->Appels, QStringList{QStringLiteral("ModifierNomFichier(%1,%2)")
                                                .arg(fichier)
                                                .arg(TXiFormatImpression::ConstruireNomFichier(
                                                    QStringLiteral("Autre"), TypeGenreFormatImpression::GFI_FormatPerso))});
    const TypeFormatImpression f = Base.XiFormatImpression()->Get(perso);
    EXPECT_EQ(f.NomDuFormat, QStringLiteral("Autre"));
    EXPECT_EQ(f.GenreFormat, TypeGenreFormatImpression::GFI_FormatPerso);
    EXPECT_EQ(f.NumeroFichierExterne, fichier);
}

TEST_F(ServicesEtablissement, UnFormatSeSupprimeMemeSansFichierEtUnRefusDefaitTout)
{
    const uint32_t f = Format(QStringLiteral("Grille"), TypeGenreFormatImpression::GFI_Modele);
    const uint32_t fichier = Base.XiFormatImpression()->Get(f).NumeroFichierExterne;
    // Armed after the creation, so the failure strikes in the middle of the format's deletion.
    Fichiers->Refuser = true;
    EXPECT_ANY_THROW(Formats->Supprimer(f));
    EXPECT_TRUE(Base.XiFormatImpression()->Existe(f));   // rolled back with the file's failure
    Fichiers->Refuser = false;
    // Drops the entry left by the refused attempt; otherwise the final comparison would find two
    // calls.
    Fichiers->Appels.clear();
    Formats->Supprimer(f);
    EXPECT_FALSE(Base.XiFormatImpression()->Existe(f));
    // The trailing 1 is AAccepteAbsent: the format service asks that a file already gone be
    // tolerated, which lets such a format be deleted.
    EXPECT_EQ(Fichiers->Appels, QStringList{QStringLiteral("SupprimerFichier(%1,1)").arg(fichier)});
}

TEST_F(ServicesEtablissement, UnFormatInconnuNEstPasSynchroneSansLever)
{
    // Starts at true so that the final check proves the service wrote false itself rather than
    // leaving the variable untouched.
    bool synchrone = true;
    EXPECT_NO_THROW(Formats->VerifierStreamFichier(4242, synchrone));
    EXPECT_FALSE(synchrone);
}

} // namespace
} // namespace orv
