// A whole transfer: the program opens a copy of the reference base, a fixture of every kind is
// made there through the base's services, that part of the base is written as an XML test base,
// a new base is made from the document's base information and the document is written into it;
// read back from the new base, it gives the same document, and the two transfers compare
// without error.

#include "selftest/basexml/ConteneurClasseOV.h"
#include "selftest/basexml/ConteneurCoursOV.h"
#include "selftest/basexml/ConteneurDiagnosticOV.h"
#include "selftest/basexml/ConteneurDispoOV.h"
#include "selftest/basexml/ConteneurGroupeOV.h"
#include "selftest/basexml/ConteneurGroupeSalleOV.h"
#include "selftest/basexml/ConteneurMatiereOV.h"
#include "selftest/basexml/ConteneurOptionOV.h"
#include "selftest/basexml/ConteneurPartitionOV.h"
#include "selftest/basexml/ConteneurPonderationOV.h"
#include "selftest/basexml/ConteneurProfOV.h"
#include "selftest/basexml/ConteneurSalleOV.h"
#include "selftest/basexml/ConteneurTypologieOV.h"

#include "app/demarrage/Module.h"
#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "business/services/ServiceCours.h"
#include "business/services/ServicesRessources.h"
#include "data/acces/ServicesOV.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/Ponderation.h"
#include "domain/ressources/LiensPartie.h"
#include "selftest/basexml/BaseOVDeRang.h"
#include "selftest/basexml/CorrespondanceBaseXML.h"
#include "selftest/basexml/DocumentBaseXML.h"
#include "selftest/basexml/GenresConteneurs.h"
#include "selftest/basexml/InfoBaseOVXML.h"
#include "services/referentiel/InterfacesReferentiel.h"
#include "services/ressources/ServicesPartitions.h"
#include "storage/cursus/ServiceMatiere.h"
#include "timetable/base/BaseXiOV.h"
#include "business/testing/BaseEssaiRelations.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/temps/ParametresTemps.h"
#include "domain/ressources/Partition.h"
#include "timetable/tables/RelationMatieres.h"
#include "timetable/tables/RelationRessourcePartition.h"

#include <QDomDocument>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace orv {
namespace {

// A generator of the kind, its availabilities riding on it when AAvecDispo.
template <class T>
std::unique_ptr<TGenerateurConteneur> Generateur(bool AAvecDispo = false)
{
    auto g = std::make_unique<TGenerateurConteneur>(ClasseConteneur<T>());
    if (AAvecDispo)
        g->AjouteConteneur(ClasseConteneur<TConteneurDispoOV>());
    return g;
}

std::unique_ptr<TCorrespondanceBaseXML> CorrespondanceComplete()
{
    TGenerateursConteneurs g;
    g.push_back(Generateur<TConteneurClasseOV>(true));
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurPartitionOV>()));
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurGroupeOV>()));
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurOptionOV>()));
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurTDOV>()));
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurMatiereOV>()));
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurPonderationOV>()));
    g.push_back(Generateur<TConteneurProfOV>(true));
    g.push_back(Generateur<TConteneurSalleOV>(true));
    g.push_back(Generateur<TConteneurGroupeSalleOV>(true));
    g.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<TConteneurTypologieOV>()));
    g.push_back(Generateur<TConteneurCoursOV>(true));
    g.back()->AjouteConteneur(ClasseConteneur<TConteneurDiagnosticOV>());
    return std::make_unique<TCorrespondanceBaseXML>(std::move(g), TLiensRessources{});
}

QByteArray DocumentTransfert(TCorrespondanceBaseXML& AC)
{
    QDomDocument d = CreerDocumentBaseXML(QStringLiteral("InfoOV"));
    QDomElement racine = d.documentElement();
    AC.EcrireXML(racine);
    return EcrireDocumentBaseXML(d);
}

using TSelection = std::vector<std::pair<QString, std::vector<uint32_t>>>;

// The part of the base the transfer carries, made through the base's services as a user makes
// it: a class with its maxima, a partition of two tutorial groups and one of an option, the
// option linked to a tutorial group, a group of two classes, two incompatible subjects of which
// only one is incompatible with itself, a weighting of a new value and the default one, a course
// type, a teacher, and a group of two rooms beside a room on its own.
TSelection CreerFixtureTransfert(TBaseXiOV& ABase)
{
    const TListeProxiesServicesInvocables* s = ABase.ListeProxies();
    IPtr<IServiceRessource> ressources = DonnerServiceRessource(s);
    uint32_t tx = 0, ty = 0;
    DonnerServiceClasse(s)->Creer(QStringLiteral("TX"), QStringLiteral("Terminale X"), 28, tx);
    DonnerServiceClasse(s)->Creer(QStringLiteral("TY"), QStringLiteral("Terminale Y"), 30, ty);
    ressources->ModifierMaxHeuresJour(tx, 7);
    ressources->ModifierMaxHeuresHebdo(tx, 30);
    uint32_t langues = 0, options = 0;
    DonnerServicePartition(s)->Creer(QStringLiteral("Langues"), tx, langues);
    DonnerServicePartition(s)->Creer(QStringLiteral("Options"), tx, options);
    uint32_t allemand = 0, espagnol = 0, latin = 0;
    DonnerServiceTD(s)->Creer(QStringLiteral("ALL"), QStringLiteral("Allemand"), langues, false, 12, allemand);
    DonnerServiceTD(s)->Creer(QStringLiteral("ESP"), QStringLiteral("Espagnol"), langues, false, 16, espagnol);
    DonnerServiceOption(s)->Creer(QStringLiteral("LAT"), QStringLiteral("Latin"), options, 8, latin);
    ressources->ModifierMaxHeuresJour(latin, 2);
    uint32_t lien = 0;
    ressources->AjouterLien(latin, allemand, false, lien);
    uint32_t groupe = 0;
    DonnerServiceGroupe(s)->Creer(QStringLiteral("TXY"), QStringLiteral("Terminales"), 58, groupe);
    DonnerServiceGroupe(s)->AjouterComposante(tx, groupe);
    DonnerServiceGroupe(s)->AjouterComposante(ty, groupe);

    IPtr<IServiceMatiere> matieres = DonnerServiceOV<IServiceMatiere>(s);
    const uint32_t maths = matieres->Creer(QStringLiteral("Astronomie"), QStringLiteral("ASTRO"));
    const uint32_t physique = matieres->Creer(QStringLiteral("Géologie"), QStringLiteral("GEOL"));
    matieres->ModifierMaxHeuresJour(maths, 3);
    matieres->ModifierMaxHeuresHebdo(physique, 4);
    IPtr<IServiceIncompatibiliteMatieres> incompatibilites = DonnerServiceOV<IServiceIncompatibiliteMatieres>(s);
    uint32_t relation = 0;
    incompatibilites->Creer(maths, physique, relation);
    if (const uint32_t soi = ABase.XiRelationMatieres()->NumeroArticleDeMatiere1EtMatiere2(physique, physique))
        incompatibilites->Supprimer(soi);

    // A value the reference base does not hold yet.
    uint32_t valeur = 54000;
    while (ABase.XiPonderation()->NumeroArticleDePONParValeur(valeur) != 0)
        valeur += 360;
    uint32_t ponderation = 0;
    DonnerServicePonderation(s)->Creer(valeur, ponderation);
    const uint32_t unite = ABase.XiPonderation()->NumeroArticleDePONParValeur(ValeurPonderationUnite);
    uint32_t tp = 0;
    DonnerServiceTypologieCours(s)->Creer(QStringLiteral("Atelier d'essai"), tp);

    uint32_t prof = 0;
    DonnerServiceProfesseur(s)->Creer(QStringLiteral("MAR"), QStringLiteral("Martin"), QStringLiteral("Léa"), 0, prof);
    ressources->ModifierMaxHeuresHebdo(prof, 18);
    IPtr<IServiceSalle> salles = DonnerServiceSalle(s);
    uint32_t labo = 0, labo1 = 0, labo2 = 0, salle = 0;
    salles->Creer(QStringLiteral("LAB"), QStringLiteral("Labos"), 0, labo);
    salles->ModifierNombreSalles(labo, 2);
    salles->Creer(QStringLiteral("L1"), QStringLiteral("Labo 1"), 18, labo1);
    salles->Creer(QStringLiteral("L2"), QStringLiteral("Labo 2"), 18, labo2);
    salles->ModifierGroupeDeSalleDuTableau({labo1, labo2}, labo, TypeOptionOperationTableau::OOT_AnnulerSiErreur);
    salles->Creer(QStringLiteral("S1"), QStringLiteral("Salle 1"), 35, salle);

    // The teacher is away the first two whole days; the class wishes the first four places of
    // Wednesday in the first half of the year and the first two of Friday in the second; the
    // room is unavailable from the last place of Monday to the second of Tuesday.
    const uint32_t p = ABase.ParametresTemps()->PlacesParJour();
    ressources->AjouterDisponibilite(prof, 0, 2 * p - 1, DomainePlein, TypeGenreDisponibilite::GRDisponibilite);
    ressources->AjouterDisponibilite(tx, 2 * p, 2 * p + 3, test::TRemplissageBaseEssai::Semaines(1, 26),
                                     TypeGenreDisponibilite::GRVoeu);
    ressources->AjouterDisponibilite(tx, 4 * p, 4 * p + 1, test::TRemplissageBaseEssai::Semaines(27, 52),
                                     TypeGenreDisponibilite::GRVoeu);
    ressources->AjouterDisponibilite(salle, p - 1, p + 1, DomainePlein, TypeGenreDisponibilite::GRDisponibilite);

    // Courses: one placed and locked with its course type, weighting, memo, head-count and a
    // wish of its own; one that may not be placed, its tutorial group only in the first half of
    // the year; a parent of two simple courses unlike enough not to be compacted into one.
    IPtr<IServiceCours> cours = DonnerServiceCours(s);
    uint32_t c1 = 0, c2 = 0, c3 = 0, c4 = 0, pere = 0;
    cours->Creer(maths, 2, {prof, tx, salle}, {DomainePlein, DomainePlein, DomainePlein}, false, DomainePlein, DomainePlein,
                 52, false, false, {}, c1);
    TTableauNumeros dest;
    (void)cours->ModifierTypologieTableau({c1}, tp, DomainePlein, dest, TypeOptionOperationTableau::OOT_AnnulerSiErreur);
    if (!dest.empty())
        c1 = dest.front();
    dest.clear();
    (void)cours->ModifierPonderationTableau({c1}, ponderation, DomainePlein, dest,
                                            TypeOptionOperationTableau::OOT_AnnulerSiErreur);
    if (!dest.empty())
        c1 = dest.front();
    dest.clear();
    (void)cours->ModifierMemoTableau({c1}, QStringLiteral("Apporter la lunette"), DomainePlein, dest,
                                     TypeOptionOperationTableau::OOT_AnnulerSiErreur);
    if (!dest.empty())
        c1 = dest.front();
    uint32_t place = 0, hors = 0;
    cours->ModifierPlaceSurDomaine(c1, place, hors, 3 * p + 2, TypeEtatCours::Pose, DomainePlein, true, true, true, {},
                                   DomainePlein, false);
    if (place != 0)
        c1 = place;
    (void)cours->VerrouillerTableau({c1}, TypeOptionOperationTableau::OOT_AnnulerSiErreur);
    (void)cours->ModifierEffectifTableau({c1}, 25, TypeOptionOperationTableau::OOT_AnnulerSiErreur);
    cours->AjouterDisponibilite(c1, 4 * p, 5 * p - 1, DomainePlein, TypeGenreDisponibilite::GRDisponibilite);

    cours->Creer(physique, 1, {allemand, prof}, {test::TRemplissageBaseEssai::Semaines(1, 26), DomainePlein}, false,
                 DomainePlein, DomainePlein, 52, false, false, {}, c2);
    dest.clear();
    (void)cours->RendreNonPlacableTableau({c2}, dest, TypeOptionOperationTableau::OOT_AnnulerSiErreur);
    if (!dest.empty())
        c2 = dest.front();

    cours->Creer(maths, 1, {ty}, {DomainePlein}, false, DomainePlein, DomainePlein, 52, false, false, {}, c3);
    cours->Creer(physique, 2, {labo1}, {DomainePlein}, false, DomainePlein, DomainePlein, 52, false, false, {}, c4);
    cours->RegrouperCoursSimpleDansCoursPere({c3, c4}, false, false, false, pere);

    // Only what nothing else of the selection references: a resource read again through a
    // reference would get a second container. The group brings its classes, the tutorial groups
    // their partition and the option linked to one of them, a subject the one incompatible with
    // it, the rooms their group.
    (void)latin;
    (void)physique;
    return {{GenresBaseXML::Groupe(), {groupe}},
            {GenresBaseXML::TD(), {allemand, espagnol}},
            {GenresBaseXML::Matiere(), {maths}},
            {GenresBaseXML::Ponderation(), {ponderation, unite}},
            {GenresBaseXML::Typologie(), {tp}},
            {GenresBaseXML::Professeur(), {prof}},
            {GenresBaseXML::Salle(), {labo1, labo2, salle}},
            {GenresBaseXML::Cours(), {c1, c2, pere}}};
}

std::unique_ptr<TCorrespondanceBaseXML> LireTransfert(uint32_t AIBase, const TSelection& ASelection)
{
    auto c = CorrespondanceComplete();
    for (const auto& [genre, numeros] : ASelection)
        c->AjouterElements(AIBase, genre, numeros);
    return c;
}

// The selection's resources as the transfer wrote them into the new base: each one's abstract
// number read from the source (its document id), the abstract number the document gave it, then
// the base number it was written under. Read in the same order, the new base numbers its
// resources as the source did.
TSelection SelectionEcrite(TCorrespondanceBaseXML& ALue, TCorrespondanceBaseXML& AEcrite, const TSelection& ASelection)
{
    TSelection r;
    for (const auto& [genre, numeros] : ASelection) {
        const MappingCardinalCardinal ids = AEcrite.GetMap(genre, TypeAction::LectureXML);
        std::vector<uint32_t> nouveaux;
        for (uint32_t n : numeros)
            nouveaux.push_back(
                AEcrite.NumeroEcritDansBaseRessource(genre, ids.GetValeur(ALue.NumeroEquivalentBaseRessource(genre, n, 0)), 0));
        r.push_back({genre, nouveaux});
    }
    return r;
}

// What one transfer gave: the document read from the source, the one read back from the new
// base, the records of writing and comparing, and the number of the teacher's availabilities in
// the new base.
struct TResultatTransfert
{
    bool Cree = false;
    QByteArray Source;
    QByteArray Relu;
    TDynErreurAbs Ecriture;
    TDynErreurAbs Comparaison;
    size_t DisponibilitesProf = 0;
    QString Messages;
};

// The fixture written as a document, a new base made from its base information and the
// document written there; AApresEcriture may change the new base (its selection's base numbers
// by kind) before it is read back and compared.
TResultatTransfert Transferer(const std::function<void(TBaseXiOV&, const TSelection&)>& AApresEcriture = {})
{
    InitialiserModule_app_demarrage();
    test::TProgrammeSurBaseEssai programme(mrYes);
    TResultatTransfert r;
    if (!programme.Preparer()) {
        ADD_FAILURE() << "copie de la base de référence";
        return r;
    }
    const QString nouvelle = programme.Dossier.filePath(QStringLiteral("transfert.orv"));
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        try {
            const TSelection selection = CreerFixtureTransfert(ABase);
            std::unique_ptr<TCorrespondanceBaseXML> lue = LireTransfert(0, selection);
            r.Source = DocumentTransfert(*lue);
            TInfoBaseOVXML info;
            info.LireBase(0);
            QDomDocument d;
            if (!d.setContent(r.Source)) {
                ADD_FAILURE() << "document illisible";
                return;
            }
            // The source base closes; the new one is the open base from then on.
            r.Cree = info.CreerBase(0, nouvelle);
            if (!r.Cree)
                return;
            std::unique_ptr<TCorrespondanceBaseXML> ecrite = CorrespondanceComplete();
            ecrite->LireXML(d.documentElement());
            r.Ecriture = ecrite->EcrireBase(0, QString());
            const TSelection ecrits = SelectionEcrite(*lue, *ecrite, selection);
            if (AApresEcriture)
                AApresEcriture(BaseOVDeRang(0), ecrits);
            for (const auto& [genre, numeros] : ecrits) {
                if (genre == GenresBaseXML::Professeur()) {
                    r.DisponibilitesProf =
                        BaseOVDeRang(0).XiDisponibiliteRessource()->NumerosArticlesDeRessourceNumero(numeros[0]).size();
                }
            }
            r.Relu = DocumentTransfert(*LireTransfert(0, ecrits));
            r.Comparaison = CorrespondanceComplete()->ComparerCorrespondance(*ecrite, 0);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    });
    EXPECT_TRUE(programme.BaseOuverte);
    r.Messages = programme.Messages.join(QLatin1Char('\n'));
    return r;
}

TEST(TransfertBaseXML, UnePartieDeLaBaseFaitLAllerRetourParUneNouvelleBase)
{
    const TResultatTransfert r = Transferer();
    ASSERT_TRUE(r.Cree) << r.Messages.toStdString();
    const QByteArray& source = r.Source;
    for (const TypeErreurAbs& e : r.Ecriture)
        ADD_FAILURE() << "écriture " << e.Genre.toStdString() << " " << e.Numero << " " << e.Erreur.toStdString();
    for (const TypeErreurAbs& e : r.Comparaison)
        ADD_FAILURE() << "comparaison " << e.Genre.toStdString() << " " << e.Numero << " " << e.Erreur.toStdString();
    // The document holds what the transfer is about.
    for (const char* attendu : {"<Partition ", "lienopt=", "lientd=", "<Groupe ", "<Classe ref=", "matiereincomp=",
                                "<Typologie ", "maxheuresjour=\"7\"", "gref=", "placement=\"ver\"",
                                "placement=\"implacable\"", "memo=", "typologie=\"1\"", "effectif=\"25\"",
                                "<IndisponibiliteRessource ", "<VoeuRessource ", "<IndisponibiliteCours ", "<Diagnostic/>"})
        EXPECT_TRUE(source.contains(attendu)) << attendu << "\n" << source.toStdString();
    EXPECT_TRUE(source.contains("<Indispo jour=\"0..1\"/>")) << source.toStdString();
    EXPECT_TRUE(source.contains("<Voeu domaine=\"[1..26]\" jour=\"2\" places=\"0..3\"/>")) << source.toStdString();
    EXPECT_TRUE(source.contains("<Voeu domaine=\"[27..52]\" jour=\"4\" places=\"0..1\"/>")) << source.toStdString();
    // The teacher's two whole days are one availability again.
    EXPECT_EQ(r.DisponibilitesProf, 1u);
    // The parent course holds its two children.
    EXPECT_TRUE(source.contains("<Cours id=\"4\"")) << source.toStdString();
    EXPECT_TRUE(source.contains("<Cours id=\"5\"")) << source.toStdString();
    // What a base never gives a class or a course.
    for (const char* absent : {" calendrier=", " volatile=", " avecinterclasse=", " semaines=", " choixsemaines="})
        EXPECT_FALSE(source.contains(absent)) << absent << "\n" << source.toStdString();
    EXPECT_EQ(r.Relu.toStdString(), source.toStdString());
}

// The regression check: the teacher's Tuesday unavailability taken off the new base by hand, the
// comparison names the course and the kind of diagnostic that changed.
TEST(TransfertBaseXML, UneIndisponibiliteEnleveeChangeLesDiagnostics)
{
    const TResultatTransfert r = Transferer([](TBaseXiOV& ABase, const TSelection& AEcrits) {
        const uint32_t p = ABase.ParametresTemps()->PlacesParJour();
        for (const auto& [genre, numeros] : AEcrits)
            if (genre == GenresBaseXML::Professeur()) {
                IPtr<IServiceRessource> ressources = DonnerServiceRessource(ABase.ListeProxies());
                ressources->SupprimerDisponibilites(numeros[0]);
                ressources->AjouterDisponibilite(numeros[0], 0, p - 1, DomainePlein, TypeGenreDisponibilite::GRDisponibilite);
            }
    });
    ASSERT_TRUE(r.Cree) << r.Messages.toStdString();
    EXPECT_TRUE(r.Ecriture.empty());
    QStringList cours;
    bool dispo = false;
    for (const TypeErreurAbs& e : r.Comparaison) {
        if (e.Genre == GenresBaseXML::Cours())
            cours << QStringLiteral("%1 %2").arg(e.Numero).arg(e.Erreur);
        dispo = dispo || (e.Genre == GenresBaseXML::Professeur() && e.Erreur == QStringLiteral("Disponibilitée manquante"));
    }
    // Course 1 (of the document) keeps the teacher's Monday only; so does course 2.
    EXPECT_TRUE(cours.contains(QStringLiteral("1 Diagnostic divergent: IndisponibiliteRessource (0; 0..18)<>(0..1; 0..18)")))
        << cours.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(cours.contains(QStringLiteral("1 Diagnostic divergent"))) << cours.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(std::any_of(cours.begin(), cours.end(), [](const QString& e) { return e.startsWith(QStringLiteral("2 ")); }))
        << cours.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(dispo);
}

// What a document written into the open base makes there: the resource of the last kind of the
// case, number 1, is checked with the base number it was written under.
struct TCasEcriture
{
    const char* Nom;
    const char* Elements;
    QString Genre;
    std::function<void(TBaseXiOV&, uint32_t, const std::vector<uint32_t>&)> Verifier;
    // The records the writing gives, "genre numéro message" (the message's start).
    QStringList Erreurs = {};
};

TEST(TransfertBaseXML, LesCasLimitesDeLEcritureDansUneBase)
{
    InitialiserModule_app_demarrage();
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        TXiTypologieCours* types = ABase.XiTypologieCours();
        const uint32_t aucun = types->FNumeroTypologieAucun;
        ASSERT_NE(aucun, 0u);
        uint32_t existant = 0;
        DonnerServiceTypologieCours(ABase.ListeProxies())->Creer(QStringLiteral("Cours magistral d'essai"), existant);
        // The blank subject every base holds, as a base document carries it for its courses.
        const uint32_t vide = ABase.XiMatiere()->FNumeroArticleVide;
        ASSERT_NE(vide, 0u);
        const TypeMatiere matiereVide = ABase.XiMatiere()->Get(vide);
        const QString elementVide = QStringLiteral("<Matiere id=\"3\" nom=\"%1\" libelle=\"%2\" couleur=\"0\"/>")
                                        .arg(matiereVide.CodeMatiere.toHtmlEscaped(), matiereVide.Libelle.toHtmlEscaped());
        const QByteArray texteVide = elementVide.toUtf8();
        std::vector<TCasEcriture> cas = {
            {"une partition sans nom est celle de la classe",
             "<Classe id=\"4\" nom=\"Classe sans partition\"/><Partition id=\"9\" classe=\"4\" nom=\"\"/>"
             "<TD id=\"1\" nom=\"TD de la classe\" partition=\"9\"/>",
             GenresBaseXML::TD(),
             [](TBaseXiOV& B, uint32_t ATd, const std::vector<uint32_t>& APartitionsAvant) {
                 const uint32_t partition = B.XiRelationRessourcePartition()->NumeroPartitionDeRessourceNumero(ATd);
                 ASSERT_NE(partition, 0u);
                 const TypePartition p = B.XiPartition()->Get(partition);
                 EXPECT_TRUE(p.Nom.isEmpty());
                 EXPECT_EQ(B.XiPartition()->NumeroArticleDeClasseEtNom(p.NumeroClasse, QString()), partition);
                 // The class brought its unnamed partition; no other was created.
                 EXPECT_EQ(B.XiPartition()->NumerosArticles().size(), APartitionsAvant.size() + 1);
             }},
            {"le type Aucun s'écrit 0 sans être créé", "<Typologie id=\"1\" nom=\"Aucun\" couleur=\"0\"/>",
             GenresBaseXML::Typologie(),
             [](TBaseXiOV&, uint32_t AEcrit, const std::vector<uint32_t>&) { EXPECT_EQ(AEcrit, 0u); }},
            {"un type du même nom est repris", "<Typologie id=\"1\" nom=\"Cours magistral d'essai\" duree=\"9\" couleur=\"0\"/>",
             GenresBaseXML::Typologie(),
             [existant](TBaseXiOV&, uint32_t AEcrit, const std::vector<uint32_t>&) { EXPECT_EQ(AEcrit, existant); }},
            {"une pondération de même valeur est reprise", "<Ponderation id=\"1\" valeur=\"36000\"/>",
             GenresBaseXML::Ponderation(),
             [](TBaseXiOV& B, uint32_t AEcrit, const std::vector<uint32_t>&) {
                 EXPECT_EQ(AEcrit, B.XiPonderation()->NumeroArticleDePONParValeur(ValeurPonderationUnite));
             }},
            // The service refuses a course without subject: the refusal is recorded, the course
            // is not written and its relations find it missing.
            {"une création refusée est notée", "<Cours id=\"1\" duree=\"1\" matiere=\"0\"/>", GenresBaseXML::Cours(),
             [](TBaseXiOV&, uint32_t AEcrit, const std::vector<uint32_t>&) { EXPECT_EQ(AEcrit, 0u); },
             {QStringLiteral("Cours 1 Erreur Creation Cours "), QStringLiteral("Cours 1 Cours non crée")}},
            // Two TDs of two classes are linked in a base only through students they share, which
            // a test base does not hold: each refused link is recorded, the TDs are written.
            {"un lien refusé entre TD de deux classes est noté",
             "<Classe id=\"1\" nom=\"Classe lien A\"/><Classe id=\"2\" nom=\"Classe lien B\"/>"
             "<Partition id=\"1\" classe=\"1\" nom=\"Groupes\"/><Partition id=\"2\" classe=\"2\" nom=\"Groupes\"/>"
             "<TD id=\"1\" nom=\"Classe lien A TD1\" partition=\"1\" lientd=\"2\"/>"
             "<TD id=\"2\" nom=\"Classe lien B TD1\" partition=\"2\" lientd=\"1\"/>",
             GenresBaseXML::TD(),
             [](TBaseXiOV& B, uint32_t ATd, const std::vector<uint32_t>&) {
                 ASSERT_NE(ATd, 0u);
                 EXPECT_TRUE(B.XiLiensPartie()->NumerosArticlesDeRessource1Numero(ATd).empty());
                 EXPECT_TRUE(B.XiLiensPartie()->NumerosArticlesDeRessource2Numero(ATd).empty());
             },
             {QStringLiteral("TD 1 Erreur Lien TD 2 EResultat-On ne peut pas créer de PointeurLiensPartie"),
              QStringLiteral("TD 2 Erreur Lien TD 1 EResultat-On ne peut pas créer de PointeurLiensPartie")}},
            // A course of no week takes no change by weeks: its type and its teacher (a relation
            // holds weeks) are recorded as refused, the course is written.
            {"un cours sans semaine est écrit sans son type",
             "<Professeur id=\"1\" nom=\"Sans semaine\" prenom=\"Essai\"/>"
             "<Matiere id=\"1\" couleur=\"0\" libelle=\"Matiere sans semaine\" nom=\"SANSSEM\"/>"
             "<Typologie id=\"1\" nom=\"Cours magistral d'essai\" couleur=\"0\"/>"
             "<Cours id=\"1\" domaine=\"[]\" duree=\"4\" matiere=\"1\" typologie=\"1\"><Professeur ref=\"1\"/></Cours>",
             GenresBaseXML::Cours(),
             [](TBaseXiOV& B, uint32_t AEcrit, const std::vector<uint32_t>&) {
                 TypeCours c;
                 ASSERT_TRUE(B.XiCours()->TryGet(AEcrit, c));
                 EXPECT_TRUE(c.DomainePotentiel.EstVide());
             },
             {QStringLiteral("Cours 1 Erreur Typologie Cours EResultat-Erreur(s) lors de la modification d'un tableau "
                             "d'articles : Modification impossible"),
              QStringLiteral("Cours 1 Erreur Ressource Cours EResultat-")}},
        };
        cas.push_back({"une matière que la base a déjà est reprise", texteVide.constData(), GenresBaseXML::Matiere(),
                       [vide](TBaseXiOV& B, uint32_t AEcrit, const std::vector<uint32_t>&) {
                           EXPECT_EQ(AEcrit, vide);
                           EXPECT_TRUE(B.XiMatiere()->Existe(vide));
                       }});
        for (const TCasEcriture& c : cas) {
            SCOPED_TRACE(c.Nom);
            const size_t nombreMatieres = ABase.XiMatiere()->NumerosArticles().size();
            QDomDocument d;
            ASSERT_TRUE(bool(d.setContent(QStringLiteral("<InfoOV>%1</InfoOV>").arg(QString::fromUtf8(c.Elements)))));
            const std::vector<uint32_t> partitions = ABase.XiPartition()->NumerosArticles();
            const size_t nombreTypes = types->NumerosArticles().size();
            const size_t nombrePonderations = ABase.XiPonderation()->NumerosArticles().size();
            std::unique_ptr<TCorrespondanceBaseXML> ecrite = CorrespondanceComplete();
            ecrite->LireXML(d.documentElement());
            QStringList erreurs;
            try {
                for (const TypeErreurAbs& e : ecrite->EcrireBase(0, QString()))
                    erreurs << QStringLiteral("%1 %2 %3").arg(e.Genre).arg(e.Numero).arg(e.Erreur);
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
                continue;
            }
            ASSERT_EQ(erreurs.size(), c.Erreurs.size()) << erreurs.join(QLatin1Char('\n')).toStdString();
            for (qsizetype i = 0; i < erreurs.size(); ++i)
                EXPECT_TRUE(erreurs[i].startsWith(c.Erreurs[i])) << erreurs[i].toStdString();
            c.Verifier(ABase, ecrite->NumeroEcritDansBaseRessource(c.Genre, 1, 0), partitions);
            if (c.Genre == GenresBaseXML::Matiere()) {
                EXPECT_EQ(ABase.XiMatiere()->NumerosArticles().size(), nombreMatieres);
            }
            if (c.Genre != GenresBaseXML::TD()) {
                EXPECT_EQ(types->NumerosArticles().size(), nombreTypes);
                EXPECT_EQ(ABase.XiPonderation()->NumerosArticles().size(), nombrePonderations);
            }
        }
        // The base's "Aucun" type is never taken into a test base.
        std::unique_ptr<TCorrespondanceBaseXML> lue = CorrespondanceComplete();
        lue->AjouterElements(0, GenresBaseXML::Typologie(), {aucun, existant});
        EXPECT_EQ(lue->NombreConteneurs(GenresBaseXML::Typologie()), 1u);
    });
    ASSERT_TRUE(programme.BaseOuverte);
}

} // namespace
} // namespace orv
