#include "values/types/AppelService.h"
#include "values/types/SerialisateurParametre.h"
#include "values/testing/OutilsTypesEssai.h"

#include "core/serialisation/FormateurTexte.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <cstddef>

using namespace orv;
using orv::test::FluxBinaire;
using orv::test::Hex;

namespace {

const TypeModesParametre cIn{TypeModeParametre::mpEntrant};
const TypeModesParametre cVar{TypeModeParametre::mpEntrant, TypeModeParametre::mpSortant, TypeModeParametre::mpParReference};
const TypeModesParametre cOut{TypeModeParametre::mpSortant, TypeModeParametre::mpParReference};
const TypeModesParametre cAllerRetour{TypeModeParametre::mpEntrant, TypeModeParametre::mpSortant};

// The argument frame of Methode(A: Integer; var B: Integer; out C: string).
struct TypePile
{
    int32_t A;
    int32_t* B;
    QString* C;
};

void DecrireMethode(TListeInfoParametresServiceInvocable& L)
{
    IPtr<ISerialisateurParametre> entier(CreerPartage<TSerialisateurParametreRaw>(4));
    IPtr<ISerialisateurParametre> texte(CreerPartage<TSerialisateurParametreString>());
    L.Ajouter(QStringLiteral("A"), QStringLiteral("A"), offsetof(TypePile, A), cIn, entier.get());
    L.Ajouter(QStringLiteral("B"), QStringLiteral("B"), offsetof(TypePile, B), cVar, entier.get());
    L.Ajouter(QStringLiteral("C"), QStringLiteral("C"), offsetof(TypePile, C), cOut, texte.get());
}

} // namespace

TEST(AppelService, RequeteEntrantsReponseSortantsALEnvers)
{
    auto liste = Creer<TListeInfoParametresServiceInvocable>();
    DecrireMethode(*liste);
    EnregistrerEtLierParametres(*liste);

    // Calling side: A = 7, B = 100.
    int32_t b = 100;
    QString c = QStringLiteral("ancien");
    TypePile pile{7, &b, &c};
    TGestionnaireConteneurs appelant;
    FluxBinaire requete;
    EcrireRequete(*liste, &pile, sizeof pile, requete.F, appelant);
    EXPECT_EQ(requete.Octets(), Hex("07000000" "64000000")); // A then B, nothing of C

    // Serving side: the method doubles B and answers C.
    TypePile pileServeur{0, nullptr, nullptr};
    TGestionnaireConteneurs serveur;
    requete.Rembobiner();
    LireRequete(*liste, requete.F, serveur, &pileServeur, sizeof pileServeur);
    ASSERT_NE(pileServeur.B, nullptr);
    EXPECT_EQ(pileServeur.A, 7);
    EXPECT_EQ(*pileServeur.B, 100);
    *pileServeur.B *= 2;
    *pileServeur.C = QStringLiteral("ok");
    FluxBinaire reponse;
    EcrireReponse(*liste, reponse.F, serveur);
    EXPECT_EQ(reponse.Octets(), Hex("02000000" "6f6b" "c8000000")); // C then B
    ViderConteneurs(*liste, serveur, true);

    reponse.Rembobiner();
    LireReponse(*liste, reponse.F, appelant, &pile, sizeof pile);
    ViderConteneurs(*liste, appelant, false);
    EXPECT_EQ(b, 200);
    EXPECT_EQ(c, QStringLiteral("ok"));
}

namespace {
struct TypeArticle
{
    QString Nom;
    int32_t Numero;
};

IPtr<TSerialisateurParametreRecord> SerialiseurArticle()
{
    IPtr<TSerialisateurParametreRecord> r = CreerPartage<TSerialisateurParametreRecord>(int32_t(sizeof(TypeArticle)));
    IPtr<ISerialisateurParametre> texte(CreerPartage<TSerialisateurParametreString>());
    IPtr<ISerialisateurParametre> entier(CreerPartage<TSerialisateurParametreRaw>(4));
    r->AjouterChamp(QStringLiteral("Nom"), offsetof(TypeArticle, Nom), texte.get());
    r->AjouterChamp(QStringLiteral("Numero"), offsetof(TypeArticle, Numero), entier.get());
    return r;
}
} // namespace

TEST(AppelService, EnregistrementChampApresChampSansRienEntre)
{
    IPtr<ISerialisateurParametre> rec(SerialiseurArticle());
    auto liste = Creer<TListeInfoParametresServiceInvocable>();
    TInfoParametreServiceInvocable* info = liste->Ajouter(QStringLiteral("Article"), QStringLiteral("Article"), 0, cIn, rec.get());
    dynamic_cast<TSerialisateurParametreRecord*>(rec.get())->SetNomComplet(QStringLiteral("Article"));

    TypeArticle article{QStringLiteral("abc"), 258};
    TGestionnaireConteneurs g;
    FluxBinaire flux;
    EcrireRequete(*liste, &article, sizeof article, flux.F, g);
    EXPECT_EQ(flux.Octets(), Hex("03000000616263" "02010000"));

    TypeArticle relu{QString(), 0};
    TGestionnaireConteneurs g2;
    flux.Rembobiner();
    TConteneurParametre* c = g2.GetOrCreate(info);
    info->FormateurVersConteneurEx(c, flux.F, false);
    info->CopierMemoireEx(c->FAdresseValeur, &relu, false);
    EXPECT_EQ(relu.Nom, QStringLiteral("abc"));
    EXPECT_EQ(relu.Numero, 258);
    info->ViderConteneurEx(c, true);

    // Dotted names reach the fields; a first part that matches nothing gives none.
    EXPECT_EQ(liste->GetInfoParametreDeNom(QStringLiteral("article.NOM"))->FNomComplet, QStringLiteral("Article.Nom"));
    EXPECT_EQ(liste->GetInfoParametreDeNom(QStringLiteral("Autre.Nom")), nullptr);
    EXPECT_EQ(liste->GetInfoParametreDeNom(QStringLiteral("Article.Absent")), nullptr);
    // Registering the same full names twice is refused.
    TInfosParametresParNomComplet d;
    liste->Enregister(d);
    EXPECT_EQ(d.size(), 3);
    EXPECT_THROW(liste->Enregister(d), EListError);
}

TEST(AppelService, TableauxVides)
{
    IPtr<TSerialisateurParametreTableauDynamique> dyn = CreerPartage<TSerialisateurParametreTableauDynamique>();
    IPtr<ISerialisateurParametre> sdyn(dyn);
    dyn->SetSerialisateurElements(IPtr<ISerialisateurParametre>(CreerPartage<TSerialisateurParametreString>()).get());
    IPtr<TSerialisateurParametreTableauOuvert> ouvert = CreerPartage<TSerialisateurParametreTableauOuvert>();
    IPtr<ISerialisateurParametre> souvert(ouvert);
    ouvert->SetSerialisateurElements(IPtr<ISerialisateurParametre>(CreerPartage<TSerialisateurParametreRaw>(2)).get());

    auto liste = Creer<TListeInfoParametresServiceInvocable>();
    TInfoParametreServiceInvocable* pd = liste->Ajouter(QStringLiteral("D"), QStringLiteral("D"), 0, cIn, sdyn.get());
    TInfoParametreServiceInvocable* po = liste->Ajouter(QStringLiteral("O"), QStringLiteral("O"), 0, cIn, souvert.get());

    TGestionnaireConteneurs g;
    FluxBinaire flux;
    pd->ConteneurVersFormateurEx(g.GetOrCreate(pd), flux.F, false);
    po->ConteneurVersFormateurEx(g.GetOrCreate(po), flux.F, false);
    EXPECT_EQ(flux.Octets(), Hex("00000000" "ffffffff"));

    // Round trip of a dynamic array of two strings, then of the empty one.
    TGestionnaireConteneurs g2;
    FluxBinaire plein(Hex("02000000" "0100000061" "020000006263" "00000000"));
    TConteneurParametre* c = g2.GetOrCreate(pd);
    pd->FormateurVersConteneurEx(c, plein.F, false);
    void* tableau = c->Valeur<void*>();
    ASSERT_EQ(TSerialisateurParametreTableauDynamique::Longueur(tableau), 2);
    EXPECT_EQ(static_cast<QString*>(tableau)[1], QStringLiteral("bc"));
    pd->FormateurVersConteneurEx(c, plein.F, false);
    EXPECT_EQ(c->Valeur<void*>(), nullptr);

    // A count larger than the data is refused before anything is allocated.
    FluxBinaire menteur(Hex("ffffff7f"));
    EXPECT_THROW(pd->FormateurVersConteneurEx(c, menteur.F, false), EReadError);
}

TEST(AppelService, TableauDynamiquePartageCompteSesReferences)
{
    IPtr<TSerialisateurParametreTableauDynamique> dyn = CreerPartage<TSerialisateurParametreTableauDynamique>();
    IPtr<ISerialisateurParametre> s(dyn);
    dyn->SetSerialisateurElements(IPtr<ISerialisateurParametre>(CreerPartage<TSerialisateurParametreString>()).get());
    void* a = dyn->Allouer(3);
    static_cast<QString*>(a)[2] = QStringLiteral("z");
    void* b = nullptr;
    dyn->CopierMemoire(&a, &b, false);
    EXPECT_EQ(b, a);
    EXPECT_EQ(TSerialisateurParametreTableauDynamique::CompteurReferences(a), 2);
    dyn->ReinitialiserMemoire(&b, false);
    EXPECT_EQ(TSerialisateurParametreTableauDynamique::CompteurReferences(a), 1);
    dyn->ReinitialiserMemoire(&a, false); // the last reference frees the block
    EXPECT_EQ(a, nullptr);
}

namespace {
class TObjetLibere : public TObject
{
public:
    ~TObjetLibere() override { ++Liberes; }
    static inline int Liberes = 0;
};
} // namespace

TEST(AppelService, NePasLibererLaValeur)
{
    IPtr<ISerialisateurParametre> s(CreerPartage<TSerialisateurParametreObject>());
    auto liste = Creer<TListeInfoParametresServiceInvocable>();
    TInfoParametreServiceInvocable* p = liste->Ajouter(QStringLiteral("O"), QStringLiteral("O"), 0, cIn, s.get());
    TGestionnaireConteneurs g;
    TConteneurParametre* c = g.GetOrCreate(p);

    TObjetLibere::Liberes = 0;
    auto* o = new TObjetLibere;
    c->Valeur<TObject*>() = o;
    p->FNePasLibererLaValeur = true;
    p->ViderConteneurEx(c, true);
    EXPECT_EQ(TObjetLibere::Liberes, 0);
    EXPECT_EQ(c->Valeur<TObject*>(), nullptr);

    c->Valeur<TObject*>() = o;
    p->FNePasLibererLaValeur = false;
    p->ViderConteneurEx(c, true);
    EXPECT_EQ(TObjetLibere::Liberes, 1);
}

TEST(AppelService, DescriptionsSerialiseesEtRelues)
{
    IPtr<ISerialisateurParametre> rec(SerialiseurArticle());
    auto liste = Creer<TListeInfoParametresServiceInvocable>();
    liste->Ajouter(QStringLiteral("Article"), QStringLiteral("Article"), 8, cVar, rec.get());
    liste->Ajouter(QStringLiteral("I"), QStringLiteral("I"), 16, cAllerRetour,
                   IPtr<ISerialisateurParametre>(CreerPartage<TSerialisateurParametreInterface>(IID_IInterface)).get());

    FluxBinaire flux;
    flux.F->SerialiserObjet(liste.get(), TFSComplet::Classe());
    flux.Rembobiner();
    Possede<TObject> lu(flux.F->DeserialiserObjet(TFSComplet::Classe()));
    auto* relue = dynamic_cast<TListeInfoParametresServiceInvocable*>(lu.get());
    ASSERT_NE(relue, nullptr);
    ASSERT_EQ(relue->GetNombreParametres(), 2);
    TInfoParametreServiceInvocable* a = relue->Parametre(0);
    EXPECT_EQ(a->FOffset, 8);
    EXPECT_EQ(a->FModes, cVar);
    auto* r = dynamic_cast<TSerialisateurParametreRecord*>(a->Serialisateur());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->FTaille, int32_t(sizeof(TypeArticle)));
    EXPECT_EQ(r->InfoChamps()->GetNombreParametres(), 2);
    EXPECT_TRUE(relue->Parametre(1)->RetourSurPlace());
    EXPECT_FALSE(a->RetourSurPlace());

    // The trace names the passing modes other than in / in-out.
    TMemoryStream texte;
    Possede<TFormateurTexte> t(Creer<TFormateurTexte>(TEncodage::UTF8(), true, &texte, false, QString(), QStringLiteral("  ")));
    relue->TracerInfoInvocation(t.get(), TFSComplet::Classe());
    const QString trace = QString::fromUtf8(texte.Donnees());
    EXPECT_TRUE(trace.contains(QStringLiteral("VAR")));
    EXPECT_TRUE(trace.contains(QStringLiteral("TSerialisateurParametreRecord")));
}

namespace {

class TBoite : public TObjetSerialisable
{
public:
    ORV_META_CLASSE(TBoite, TObjetSerialisable)
    TBoite() = default;
    void SerialiserTout(IFormatter* F, TypeClasseFormatSerialisation) override { F->WriteInteger(Valeur); }
    void DeserialiserTout(IFormatter* F, TypeClasseFormatSerialisation) override { F->ReadInteger(Valeur); }
    int32_t Valeur = 0;
};

struct TypePileObjet
{
    TObject* O;
};

} // namespace

TEST(AppelService, ObjetAllerRetourRempliSurPlace)
{
    EnregistrerClasse<TBoite>();
    IPtr<ISerialisateurParametre> s(CreerPartage<TSerialisateurParametreObject>());
    auto liste = Creer<TListeInfoParametresServiceInvocable>();
    liste->Ajouter(QStringLiteral("O"), QStringLiteral("O"), offsetof(TypePileObjet, O), cAllerRetour, s.get());

    struct Cas { bool AvecObjet; const char* Requete; const char* Reponse; };
    const Cas cas[] = {
        // The class name and the content go; the content alone comes back.
        {true, "06000000" "54424f495445" "05000000", "0a000000"},
        // No object: "NIL" goes, nothing comes back.
        {false, "03000000" "4e494c", ""},
    };
    for (const Cas& c : cas) {
        Possede<TBoite> boite(Creer<TBoite>());
        boite->Valeur = 5;
        TypePileObjet pile{c.AvecObjet ? boite.get() : nullptr};
        TGestionnaireConteneurs appelant;
        FluxBinaire requete;
        EcrireRequete(*liste, &pile, sizeof pile, requete.F, appelant);
        EXPECT_EQ(requete.Octets(), Hex(c.Requete));

        TypePileObjet pileServeur{nullptr};
        TGestionnaireConteneurs serveur;
        requete.Rembobiner();
        LireRequete(*liste, requete.F, serveur, &pileServeur, sizeof pileServeur);
        if (auto* recue = dynamic_cast<TBoite*>(pileServeur.O))
            recue->Valeur *= 2;
        FluxBinaire reponse;
        EcrireReponse(*liste, reponse.F, serveur, &pileServeur, sizeof pileServeur);
        ViderConteneurs(*liste, serveur, true); // the serving side frees the instance it made
        EXPECT_EQ(reponse.Octets(), Hex(c.Reponse));

        reponse.Rembobiner();
        LireReponse(*liste, reponse.F, appelant, &pile, sizeof pile);
        ViderConteneurs(*liste, appelant, false);
        EXPECT_EQ(pile.O, c.AvecObjet ? boite.get() : nullptr);
        EXPECT_EQ(boite->Valeur, c.AvecObjet ? 10 : 5);
    }
}
