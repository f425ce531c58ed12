/*
 * Drives the stored courses through bases of versions 6.0.3 to 9.0.0, checking how each layout is
 * read, how the current one is written back, when changes are stamped and how places move to a new
 * time grid. Tests either create articles in memory, write an image and read it into a second
 * base, or build raw records and hand them to LireArticles as the COURS table. The version given
 * to the base selects the layout, so the records built must match it. The grid conversion, the
 * stamping switch and the replacement mapping belong to the process rather than to a base, so the
 * fixture resets them around each test.
 */
#include "platform/rtl/Possede.h"
#include "timetable/grille/ConversionGrille.h"
#include "timetable/grille/MarquageModifications.h"
#include "data/base/OutilsErreurs.h"
#include "storage/testing/DispositionsEssai.h"
#include "storage/testing/BaseNetCoursEssai.h"
#include "storage/cours/Messages.h"
#include "storage/utilisateurs/Messages.h"
#include "storage/testing/OctetsCoursEssai.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace orv;
using namespace orv::test;

namespace {

// Keeps tests independent although they share process-wide state: the former grid, the stamping
// switch and the mapping of converted places. Resetting on both sides means a test starts from a
// known state even if an earlier one stopped on a failed ASSERT, and leaves nothing behind for
// tests using another fixture.
class NetCoursEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ConversionGrilleHoraire().Reinitialiser();
        ReinitialiserMarquageModifications();
        ViderInfosDeReplacement();
    }
    void TearDown() override
    {
        ConversionGrilleHoraire().Reinitialiser();
        ReinitialiserMarquageModifications();
        ViderInfosDeReplacement();
    }
};

// Copies the bytes of a record as they lie in memory. This equals the stored form only for the
// packed layouts, where sizeof has no padding (98 bytes for TypeNetCoursAvant9_0_0). QByteArray
// makes its own copy, so the record may be a local variable of the caller.
template <class T>
QByteArray ImageDe(const T& ARecord)
{
    return QByteArray(reinterpret_cast<const char*>(&ARecord), sizeof(T));
}

QString Texte(const IPtr<IErreur>& AErreur)
{
    return TexteErreurParLigne(AErreur);
}

// A stored course of the current layout with the references of the new base b.
TypeNetCours CoursNetDe(TBaseNetCoursEssai& b, uint32_t AIdent)
{
    // Zero-initialised, so references not set below (typology, grouping, memo, site, owner) are 0,
    // which reads as no reference and raises no error.
    TypeNetCours n{};
    n.Ident = AIdent;
    n.ParenteCours = TypeParenteCours::CoursSimple;
    n.Etat = TypeEtatCours::Pose;
    n.DomaineCours = DomainePlein.FValeur;
    n.DomainePotentiel = DomainePlein.FValeur;
    n.Place = 13;
    n.Duree = 2;
    n.NombreSemaines = 52;
    // Stored records refer to others by ident, while the in-memory tables work with numbers, hence
    // the translation through b. The idents must come from the base that will read the record,
    // otherwise the subject and weightings would not resolve.
    n.IdentMatiere = b.Ident(b.BaseXi->Matieres, b.BaseXi->Matieres->FNumeroArticleVide);
    n.IdentPonderation = b.Ident(b.BaseXi->Ponderations, b.BaseXi->Ponderations->FNumeroArticleDefaut);
    n.IdentPonderationT2 = n.IdentPonderation;
    return n;
}

} // namespace

TEST_F(NetCoursEssai, DispositionsAuxTaillesEnoncees)
{
    test::VerifierTaillesDispositions();
    // The offsets of the current course layout, as stored.
    struct Cas
    {
        const char* Champ;
        int32_t Offset;
    };
    // Offsets follow from the packed field sizes: DomaineCours is at 6 after a 4-byte ident and
    // two 1-byte enums, Place at 25 after two 8-byte domains and three more single bytes (6 + 16 +
    // 3). AppelOblig at 103 is the last byte of the 104. Inserting or resizing a field shifts
    // those after it and breaks existing bases.
    const Cas cas[] = {{"DomaineCours", 6},  {"Place", 25},          {"RaisonEchec", 57},       {"Couleur", 58},
                       {"IdentProprietaire", 63}, {"GenreCreateur", 75}, {"DateModif", 85}, {"IdentSite", 97},
                       {"AppelOblig", 103}};
    const std::vector<TypeChampDisposition> champs = ChampsDisposition(DispositionNet<TypeNetCours>());
    for (const Cas& c : cas) {
        const auto it = std::find_if(champs.begin(), champs.end(),
                                     [&](const TypeChampDisposition& d) { return d.Nom == QLatin1String(c.Champ); });
        // Must be an ASSERT: the next line dereferences the iterator, which is not allowed at the
        // end of the vector.
        ASSERT_NE(it, champs.end()) << c.Champ;
        EXPECT_EQ(it->Offset, c.Offset) << c.Champ;
    }
}

TEST_F(NetCoursEssai, BaseCouranteEcriteEtRelueOctetPourOctet)
{
    TBaseNetCoursEssai b(VersionOrvanel(9, 0, 0));
    TBaseXiCoursNetEssai& x = *b.BaseXi;
    // The records a course refers to are created before it, because the course holds the numbers
    // returned by CreerCS.
    TypeCopieUtilisateur alice{0, 12, QStringLiteral("ALICE"), 0};
    const uint32_t copie = x.Copies->CreerCS(alice);
    TypeCopieGroupeUtilisateur profs{0, 3, QStringLiteral("PROFS")};
    const uint32_t groupe = x.CopiesGroupes->CreerCS(profs);
    TypeSite site;
    x.Sites->InitialiserArticle(site);
    site.Nom = QStringLiteral("Nord");
    const uint32_t nord = x.Sites->CreerCS(site);
    TypeMemoCours memo{0, QStringLiteral("Apporter les blouses ; salle é 12")};
    const uint32_t numeroMemo = x.Memos->CreerCS(memo);
    TypeRegroupementCours regroupement{0, TypeNomRegroupementCours(QStringLiteral("G1"))};
    const uint32_t numeroRegroupement = x.Regroupements->CreerCS(regroupement);
    const uint32_t prof = b.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    const uint32_t salle = b.Ressource(TypeGenreRessource::Salle, QStringLiteral("B12"));
    const uint32_t pere = b.UnCours([&](TypeCours& c) { c.ParenteCours = TypeParenteCours::CoursPere; });
    const uint32_t cours = b.UnCours([&](TypeCours& c) {
        c.ParenteCours = TypeParenteCours::CoursFils;
        c.Etat = TypeEtatCours::Pose;
        c.Place = 26;
        c.Duree = 4;
        c.Proprietaire = copie;
        c.NumeroMemo = numeroMemo;
        c.NumeroRegroupement = numeroRegroupement;
        c.NumeroSite = nord;
        // The kind decides which table Createur points into: with dmRessource it is a number of
        // Ressources, whereas Proprietaire is a number of Copies. The checks after reading look
        // each one up in its own table.
        c.GenreCreateur = TypeGenreModifiant::dmRessource;
        c.Createur = prof;
        c.AppelOblig = true;
    });
    b.Relation(cours, salle);
    TypeRelationParenteCours parente{0, pere, cours};
    x.Parentes->CreerCS(parente);
    TypeDisponibiliteCours dispo{0, TypeGenreDisponibilite::GRDisponibilite, cours, 2, 5, DomainePlein};
    x.Disponibilites->CreerCS(dispo);
    TypeModeleCours modele;
    x.Modeles->InitialiserArticle(modele);
    modele.Nom = QStringLiteral("TP long");
    modele.Memo = QStringLiteral("Deux heures");
    const uint32_t numeroModele = x.Modeles->CreerCS(modele);
    TypeProtectionModeleCours pm{0, numeroModele, TypeAdministre{TypeGenreAdministre::Grp, groupe}};
    x.ProtectionsModeles->CreerCS(pm);
    TypeProtectionCours pc{0, cours, TypeAdministre{TypeGenreAdministre::User, copie}};
    x.Protections->CreerCS(pc);
    TypeEleve eleve;
    x.Eleves->InitialiserArticle(eleve);
    eleve.Nom = QStringLiteral("Martin");
    const uint32_t numeroEleve = x.Eleves->CreerCS(eleve);
    TypeAbsenceEleve absence;
    absence.NumeroEleve = numeroEleve;
    absence.SemaineDebut = absence.SemaineFin = 3;
    absence.PlaceDebut = 4;
    absence.PlaceFin = 6;
    absence.CompteurLettresEnvoyees = 2;
    x.Absences->CreerCS(absence);
    TypeAppel appel{0, cours, 7};
    x.Appels->CreerCS(appel);

    const QByteArray image = b.Image();
    ASSERT_FALSE(b.Erreurs) << Texte(b.Erreurs).toStdString();

    TBaseNetCoursEssai relue(VersionOrvanel(9, 0, 0), false);
    const IPtr<IErreur> lecture = relue.LireImage(image);
    ASSERT_FALSE(lecture) << Texte(lecture).toStdString();
    TBaseXiCoursNetEssai& y = *relue.BaseXi;
    ASSERT_EQ(y.Cours->NombreArticles(), 2u);
    // Numbers are local to a base and may differ after reading; only the ident survives storage.
    // The course is therefore found again by going from number to ident in the first base, then
    // from ident to number in the second.
    const uint32_t relu = y.Cours->IdentEnNumero(b.Ident(x.Cours, cours));
    const TypeCours c = y.Cours->Get(relu);
    EXPECT_EQ(c.Place, 26u);
    EXPECT_EQ(c.ParenteCours, TypeParenteCours::CoursFils);
    EXPECT_EQ(y.Copies->Get(c.Proprietaire).Nom, QStringLiteral("ALICE"));
    EXPECT_EQ(y.Memos->Get(c.NumeroMemo).Texte, memo.Texte);
    EXPECT_EQ(y.Regroupements->Get(c.NumeroRegroupement).Nom.EnChaine(), QStringLiteral("G1"));
    EXPECT_EQ(c.GenreCreateur, TypeGenreModifiant::dmRessource);
    EXPECT_EQ(y.Ressources->Get(c.Createur).Nom, QStringLiteral("Durand"));
    EXPECT_TRUE(c.AppelOblig);
    EXPECT_EQ(y.Relations->NombreRelationsDuCours(relu), 1u);
    EXPECT_EQ(y.Relations->Get(y.Relations->NumerosArticlesDeCoursNumero(relu).at(0)).Genre, TypeGenreRessource::Salle);
    EXPECT_EQ(y.Parentes->NombreArticles(), 1u);
    EXPECT_EQ(y.Disponibilites->NombreArticles(), 1u);
    EXPECT_EQ(y.Modeles->Get(y.Modeles->NumeroArticleDeNom(QStringLiteral("TP long"))).Memo, QStringLiteral("Deux heures"));
    EXPECT_EQ(y.ProtectionsModeles->NombreArticles(), 1u);
    EXPECT_EQ(y.Protections->NombreArticles(), 1u);
    EXPECT_EQ(y.Absences->NombreArticles(), 1u);
    EXPECT_EQ(y.Appels->NombreArticles(), 1u);

    // Covers the fields not compared one by one above, such as the duration or the letter counter
    // of the absence. It also requires that reading leaves the stored stamps and idents unchanged,
    // since a new date or ident would alter the second image.
    EXPECT_EQ(relue.Image(), image) << "written back byte for byte";
    EXPECT_FALSE(relue.Erreurs);
}

TEST_F(NetCoursEssai, CoursEtRelationsLocauxLaissesHorsDeLEcriture)
{
    TBaseNetCoursEssai b(VersionOrvanel(9, 0, 0));
    const uint32_t salle = b.Ressource(TypeGenreRessource::Salle, QStringLiteral("B12"));
    const uint32_t stocke = b.UnCours([](TypeCours&) {});
    b.Relation(stocke, salle);
    // Same course and room as the relation above, differing only in persistence: of the two, one
    // must come back after reading.
    b.Relation(stocke, salle, TypePersistance::epLocale);
    const uint32_t local = b.UnCours([](TypeCours& c) { c.Persistance = TypePersistance::epLocale; });
    ASSERT_NE(local, 0u);

    const QByteArray image = b.Image();
    // Local articles are left out silently. An error here would mean the local course had reached
    // SerialiserArticle, which refuses it, instead of being filtered out beforehand by
    // EstArticleStocke.
    EXPECT_FALSE(b.Erreurs) << Texte(b.Erreurs).toStdString();
    EXPECT_FALSE(image.contains("AnEc"));

    TBaseNetCoursEssai relue(VersionOrvanel(9, 0, 0), false);
    ASSERT_FALSE(relue.LireImage(image));
    EXPECT_EQ(relue.BaseXi->Cours->NombreArticles(), 1u);
    EXPECT_EQ(relue.BaseXi->Relations->NombreArticles(), 1u);
}

TEST_F(NetCoursEssai, ModificationsMarqueesSaufSuspension)
{
    TBaseNetCoursEssai b(VersionOrvanel(9, 0, 0));
    TXiCours& cours = *b.BaseXi->Cours;
    const uint32_t prof = b.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    const uint32_t salle = b.Ressource(TypeGenreRessource::Salle, QStringLiteral("B12"));
    const uint32_t c = b.UnCours([](TypeCours&) {});
    const uint32_t relation = b.Relation(c, salle);

    bool primaire = false;
    // The stamp takes its modifier and operation from the operation in progress, so the changes
    // below must happen before NotifierFinOperation, which gets the same flag back.
    cours.NotifierDebutOperation(TypeOperationUtilisateur::TO_CoursDuree, TypeGenreModifiant::dmRessource, prof,
                                 primaire);
    const TDateTime avant = Now();
    TypeCours article = cours.Get(c);
    article.Duree = 3;
    cours.ModifierCS(c, article);
    article = cours.Get(c);
    // The margin absorbs rounding of the date: TDateTime counts in days, so 1e-6 is a little under
    // a tenth of a second.
    EXPECT_GE(article.DateModif.Valeur(), avant.Valeur() - 1e-6);
    EXPECT_EQ(article.GenreDernierModifiant, TypeGenreModifiant::dmRessource);
    EXPECT_EQ(article.DernierModifiant, prof);
    EXPECT_EQ(article.DerniereModif, uint32_t(TypeOperationUtilisateur::TO_CoursDuree));

    // Suspended: the change keeps the former stamp.
    article.DateModif = TDateTime(100.0);
    // Values a stamp could not produce here: a date long past and no modifier. If they are still
    // there after ModifierCS, nothing was stamped.
    article.DernierModifiant = 0;
    AutoriserMarquageModifications(false);
    cours.ModifierCS(c, article);
    AutoriserMarquageModifications(true);
    EXPECT_EQ(cours.Get(c).DateModif.Valeur(), 100.0);
    EXPECT_EQ(cours.Get(c).DernierModifiant, 0u);

    // Deleting a relation stamps its course.
    b.BaseXi->Relations->DetruireCS(relation);
    // The modifier was 0 just before, so finding prof again proves that the deletion itself
    // stamped the course, with stamping allowed again and the operation still open.
    EXPECT_EQ(cours.Get(c).DernierModifiant, prof);
    cours.NotifierFinOperation(TypeOperationUtilisateur::TO_CoursDuree, primaire);
}

TEST_F(NetCoursEssai, Version801ChampParChampReferencesParDefautOuErreur)
{
    TBaseNetCoursEssai b(VersionOrvanel(8, 0, 1));
    TBaseXiCoursNetEssai& x = *b.BaseXi;
    const uint32_t aucun = x.Types->FNumeroTypologieAucun;
    ASSERT_NE(aucun, 0u);
    const auto avant9 = [&](uint32_t AIdent, uint32_t ATypologie, uint32_t ASite) {
        TypeNetCours n = CoursNetDe(b, AIdent);
        TypeNetCoursAvant9_0_0 a{};
        // The first 75 bytes, Ident to EffectifCours, are identical in both layouts. From there
        // they differ: the current one continues with the creator's kind and ident and the
        // modifier's kind, which the older one lacks, so later fields have to be set by name.
        std::memcpy(static_cast<void*>(&a), static_cast<const void*>(&n), 75);
        a.IdentTypologie = ATypologie;
        a.IdentSite = ASite;
        a.AppelOblig = 1;
        return ImageDe(a);
    };
    // Three records, one per case: no reference at all, an unknown typology (999) and an unknown
    // site (77). The typology falls back to the "none" entry without a report, while the site
    // becomes 0 and is reported, yet course 3 is still kept.
    const IPtr<IErreur> e =
        b.LireArticles(QStringLiteral("COURS"), avant9(1, 0, 0) + avant9(2, 999, 0) + avant9(3, 0, 77), 3);
    ASSERT_EQ(x.Cours->NombreArticles(), 3u);
    EXPECT_EQ(x.Cours->Get(x.Cours->IdentEnNumero(1)).NumeroTypologie, 0u) << "typology 0 stays 0";
    EXPECT_EQ(x.Cours->Get(x.Cours->IdentEnNumero(2)).NumeroTypologie, aucun) << "an unknown typology is none";
    EXPECT_TRUE(x.Cours->Get(x.Cours->IdentEnNumero(2)).AppelOblig);
    EXPECT_EQ(x.Cours->Get(x.Cours->IdentEnNumero(3)).NumeroSite, 0u);
    // This layout stores no creator, so its kind takes the user value.
    EXPECT_EQ(x.Cours->Get(x.Cours->IdentEnNumero(1)).GenreCreateur, TypeGenreModifiant::dmUtilisateur);
    ASSERT_TRUE(e);
    EXPECT_TRUE(Texte(e).contains(QStringLiteral("IDENT = 77"))) << Texte(e).toStdString();
    EXPECT_FALSE(Texte(e).contains(QStringLiteral("IDENT = 999")));
}

TEST_F(NetCoursEssai, Version705BruteProprietairesParLogin)
{
    TBaseNetCoursEssai b(VersionOrvanel(7, 0, 5));
    TBaseXiCoursNetEssai& x = *b.BaseXi;
    const auto avant8 = [&](uint32_t AIdent, const QByteArray& ALogin, const QByteArray& ADernier) {
        TypeNetCoursAvant8_0_0 a{};
        a.Ident = AIdent;
        a.ParenteCours = TypeParenteCours::CoursSimple;
        a.Etat = TypeEtatCours::APoser;
        a.Place = 60;
        a.Duree = 2;
        // Exactly 36 bytes are copied from each array, so both arguments must hold at least that
        // many.
        std::memcpy(a.LoginProprietaire, ALogin.constData(), 36);
        std::memcpy(a.LoginDernierModifiant, ADernier.constData(), 36);
        a.RespecterPauses = 1;
        return ImageDe(a);
    };
    const QByteArray vide(36, '\0');
    // The first two logins differ in case and surrounding spaces but must lead to one user copy,
    // DUPONT. The 0xFF block has the size of one record (166 bytes) and counts among the 3
    // announced, so the record after it stays aligned. The literal is split after \x01 because b
    // is a hexadecimal digit and would otherwise join the escape.
    const QByteArray octets = avant8(4, LoginAncien(QStringLiteral(" dupont ")), LoginAncien(QStringLiteral("Dupont")))
                              + QByteArray(166, char(0xFF)) + avant8(5, LoginAncien(QStringLiteral("a\x01" "b")), vide);
    const IPtr<IErreur> e = b.LireArticles(QStringLiteral("COURS"), octets, 3);
    ASSERT_EQ(x.Cours->NombreArticles(), 2u) << "the hole of 0xFF bytes is skipped";
    const TypeCours c4 = x.Cours->Get(x.Cours->IdentEnNumero(4));
    ASSERT_NE(c4.Proprietaire, 0u);
    EXPECT_EQ(x.Copies->Get(c4.Proprietaire).Nom, QStringLiteral("DUPONT"));
    EXPECT_EQ(x.Copies->Get(c4.Proprietaire).NoOriginal, 0u);
    EXPECT_EQ(c4.DernierModifiant, c4.Proprietaire) << "the same login finds the same copy";
    // With no creator in this layout, the owner stands in for it.
    EXPECT_EQ(c4.Createur, c4.Proprietaire);
    EXPECT_TRUE(c4.RespecterPauses);
    EXPECT_FALSE(c4.AppelOblig);
    const TypeCours c5 = x.Cours->Get(x.Cours->IdentEnNumero(5));
    EXPECT_EQ(c5.Proprietaire, 0u) << "an unreadable login gives no owner";
    EXPECT_EQ(c5.DernierModifiant, 0u);
    EXPECT_EQ(x.Copies->NombreArticles(), 1u);
    EXPECT_TRUE(Texte(e).contains(stockageutilisateurs::MsgLoginAncienIllisible)) << Texte(e).toStdString();
}

TEST_F(NetCoursEssai, Version603EtatToujoursPoseLuPose)
{
    TBaseNetCoursEssai b(VersionOrvanel(6, 0, 3));
    TypeNetCoursAvant7_0_0 a{};
    a.ParenteCours = TypeParenteCours::CoursSimple;
    a.Etat = Old_TypeEtatCours::Old_TjsPose;
    // Weeks are bits, lowest first: 0x06 sets bits 1 and 2, which gives the weeks {1, 2} expected
    // below.
    a.DomaineCours[0] = 0x06;
    a.Place = 3;
    a.Duree = 2;
    a.DerniereModif = 42;
    (void)b.LireArticles(QStringLiteral("COURS"), ImageDe(a), 1);
    TXiCours& cours = *b.BaseXi->Cours;
    ASSERT_EQ(cours.NombreArticles(), 1u);
    const TypeCours c = cours.Get(cours.NumerosArticles().at(0));
    EXPECT_EQ(c.Etat, TypeEtatCours::Pose);
    EXPECT_NE(c.Ident, 0u) << "a new ident";
    EXPECT_EQ(c.DomaineCours.EnTableau(), (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(c.DerniereModif, uint32_t(TypeOperationUtilisateur::TO_OperationInconnu))
        << "an unknown old code gives the unknown operation";
    EXPECT_EQ(c.StatusExportationLumerel, TypeStatusExportationLumerel::SLM_ExporterNotation);
}

TEST_F(NetCoursEssai, ConversionDeGrilleDixAVingtPlacesParJour)
{
    TBaseNetCoursEssai b(VersionOrvanel(9, 0, 0));
    TConversionGrilleHoraire& g = ConversionGrilleHoraire();
    // Former grid: 10 places a day at 2 an hour, so 5 hours. New grid: 20 places over the same 5
    // hours, so 4 an hour. Places within a day and durations therefore double.
    g.AnciennesPlacesParJour = 10;
    g.AnciennesPlacesParHeure = 2;
    g.AnciensJoursOuvres.SetValeur(TypeEnsembleJoursOV{1, 2, 3, 4, 5});
    TParametresTemps& t = *b.BaseXi->Temps;
    t.FPlacesParJour = 20;
    t.FHeuresParJour = 5;
    t.JoursOuvres().SetValeur(TypeEnsembleJoursOV{1, 2, 3, 4, 5});
    // The unplaced marker is the first value past the grid, 20 places × 5 worked days = 100; in
    // the former grid it was 10 × 5 = 50.
    const uint32_t nonPlace = t.NONPLACE();
    ASSERT_EQ(nonPlace, 100u);

    const auto cours = [&](uint32_t AIdent, TypeParenteCours AParente, uint32_t APlace) {
        TypeNetCours n = CoursNetDe(b, AIdent);
        n.ParenteCours = AParente;
        n.Place = APlace;
        return Octets().Canary().Brut(ImageDe(n)).Donnees;
    };
    // Activated before reading, since courses are converted only in this state, and once both
    // grids are set. Entering the state also empties the mapping.
    b.Net->ActiverEtatBase(TypeEtatBase::ebEnConversionGrilleHoraire);
    const IPtr<IErreur> e = b.LireArticles(QStringLiteral("COURS"),
                                           cours(1, TypeParenteCours::CoursSimple, 13)
                                               + cours(2, TypeParenteCours::CoursFils, 50)
                                               + cours(3, TypeParenteCours::CoursPere, 50),
                                           3);
    EXPECT_FALSE(e) << Texte(e).toStdString();
    TXiCours& x = *b.BaseXi->Cours;
    ASSERT_EQ(x.NombreArticles(), 3u);
    const TypeCours c1 = x.Get(x.IdentEnNumero(1));
    EXPECT_EQ(c1.Place, nonPlace) << "read unplaced";
    EXPECT_EQ(c1.Duree, 4u);
    TypeInfosPositionCours infos;
    ASSERT_TRUE(GetInfosDeReplacement(1, infos));
    // Former place 13 is day 1, position 3 (13 = 1 × 10 + 3); the new one is 1 × 20 + 3 × 2 = 26.
    // The duration goes from 2 to 4.
    EXPECT_EQ(infos.Place, 26u);
    EXPECT_EQ(infos.Etat, TypeEtatCours::Pose);
    EXPECT_EQ(infos.Domaine, DomainePlein);

    // A placed child on the former unplaced marker is placed nowhere in the new grid.
    ASSERT_TRUE(GetInfosDeReplacement(2, infos));
    EXPECT_EQ(infos.Place, nonPlace);
    EXPECT_EQ(x.Get(x.IdentEnNumero(2)).Etat, TypeEtatCours::EnEchec);
    // A parent's place means nothing: the new marker, its state kept.
    ASSERT_TRUE(GetInfosDeReplacement(3, infos));
    EXPECT_EQ(infos.Place, nonPlace);
    EXPECT_EQ(x.Get(x.IdentEnNumero(3)).Etat, TypeEtatCours::Pose);

    b.Net->DesactiverEtatBase(TypeEtatBase::ebEnConversionGrilleHoraire);
    EXPECT_FALSE(GetInfosDeReplacement(1, infos)) << "the mapping is emptied when the conversion ends";
}

TEST_F(NetCoursEssai, ConversionDeGrilleDepasseLeJourOuJourNonOuvre)
{
    TypeCours c;
    TConversionGrilleHoraire& g = ConversionGrilleHoraire();
    g.AnciennesPlacesParJour = 10;
    g.AnciennesPlacesParHeure = 2;
    g.AnciensJoursOuvres.SetValeur(TypeEnsembleJoursOV{1, 2, 3, 4, 5});
    // TraduireCours is called directly with a grid of its own, so neither a base nor the
    // conversion state is needed here.
    Possede<TParametresTemps> t = Creer<TParametresTemps>();
    t->Initialiser();
    t->FPlacesParJour = 10;
    t->FHeuresParJour = 5;
    t->JoursOuvres().SetValeur(TypeEnsembleJoursOV{1, 2, 3, 4});
    struct Cas
    {
        const char* Nom;
        TypeEtatCours Etat;
        uint32_t Place, Duree;
        uint32_t PlaceConvertie;
        TypeEtatCours EtatLu;
    };
    // Both grids have 10 places a day, but the new one has four days, so its marker is 40. Place
    // 43 falls on the fifth day, now gone. Place 19 is position 9 of its day and 9 + 2 exceeds 10,
    // while 18 ends exactly at 10 and fits. Only courses that were placed turn to EnEchec; the one
    // still to be placed keeps its state.
    const Cas cas[] = {
        {"Friday no longer worked", TypeEtatCours::Pose, 43, 2, 40, TypeEtatCours::EnEchec},
        {"overflows the day", TypeEtatCours::Impose, 19, 2, 40, TypeEtatCours::EnEchec},
        {"fits", TypeEtatCours::Impose, 18, 2, 18, TypeEtatCours::Impose},
        {"unplaced course on the former marker", TypeEtatCours::APoser, 50, 2, 40, TypeEtatCours::APoser},
    };
    uint32_t ident = 0;
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        c = TypeCours{};
        // A new ident for each case, as the mapping is keyed by ident and is not emptied between
        // cases.
        c.Ident = ++ident;
        c.Etat = k.Etat;
        c.Place = k.Place;
        c.Duree = k.Duree;
        TraduireCours(c, *t);
        TypeInfosPositionCours infos;
        ASSERT_TRUE(GetInfosDeReplacement(ident, infos));
        EXPECT_EQ(infos.Place, k.PlaceConvertie);
        EXPECT_EQ(infos.Etat, k.Etat) << "the state as read";
        EXPECT_EQ(c.Etat, k.EtatLu);
        // Holds even for the course that fits: the course itself is left on the new marker, and
        // its converted place is found only in the mapping.
        EXPECT_EQ(c.Place, 40u);
    }
}
