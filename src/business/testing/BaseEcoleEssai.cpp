#include "business/testing/BaseEcoleEssai.h"

#include "business/testing/GenerateurBaseEssai.h"
#include "data/base/OutilsErreurs.h"
#include "domain/cours/Appel.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/RelationCoursCursus.h"
#include "domain/cursus/RelationCursusModule.h"
#include "domain/cursus/RessourceCursus.h"
#include "domain/eleves/AbsenceEleve.h"
#include "domain/eleves/Eleve.h"
#include "domain/parametres/NomFichierComplet.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/LienParente.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/DateTime.h"
#include "storage/baseov/Module.h"
#include "storage/testing/BaseOVNetEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/grille/MarquageModifications.h"
#include "timetable/parametres/ParametresParametresTaches.h"
#include "timetable/tables/RelationDemandeReservationSalleInitiale.h"
#include "timetable/tables/RelationEleveResponsable.h"
#include "timetable/tables/Responsable.h"
#include "timetable/testing/GlobalesEssai.h"

#include <QFile>
#include <QSaveFile>

#include <array>
#include <random>

namespace orv::test {

namespace {

// The figures of the base; the generator's counts follow from the first four.
constexpr uint32_t Graine = 2026;
constexpr uint32_t NombreCoursVises = 1200;
constexpr uint32_t NombreProfesseurs = 60;
constexpr uint32_t NombreClasses = 30;
// With the three room groups of three rooms the generator adds: 60 rooms.
constexpr uint32_t NombreSallesSimples = 51;
constexpr uint32_t NombreEleves = 800;
constexpr uint32_t NombreCursus = 6;
constexpr uint32_t ModulesParCursus = 2;
constexpr uint32_t NombreDemandes = 18;
// One course in ten is of compulsory attendance; a call is made for two courses in three of the
// first two weeks; one student in twenty is absent once in those weeks.
constexpr uint32_t UnCoursSurAppelObligatoire = 10;

struct TypeMatiereEcole
{
    const char16_t* Code;
    const char16_t* Libelle;
};

constexpr std::array<TypeMatiereEcole, 40> MatieresEcole{{
    {u"FRA", u"Français"},          {u"MATH", u"Mathématiques"},   {u"HG", u"Histoire-géographie"},
    {u"ANG", u"Anglais"},           {u"ESP", u"Espagnol"},          {u"ALL", u"Allemand"},
    {u"ITA", u"Italien"},           {u"LAT", u"Latin"},             {u"GREC", u"Grec ancien"},
    {u"PHCH", u"Physique-chimie"},  {u"SVT", u"Sciences de la vie et de la Terre"},
    {u"TECH", u"Technologie"},      {u"EPS", u"Éducation physique et sportive"},
    {u"ARTP", u"Arts plastiques"},  {u"MUS", u"Éducation musicale"}, {u"EMC", u"Enseignement moral et civique"},
    {u"SES", u"Sciences économiques et sociales"}, {u"PHILO", u"Philosophie"},
    {u"NSI", u"Numérique et sciences informatiques"}, {u"SNT", u"Sciences numériques et technologie"},
    {u"HLP", u"Humanités, littérature et philosophie"}, {u"HGGSP", u"Histoire-géo, géopolitique"},
    {u"LLCE", u"Langues et littératures étrangères"}, {u"SI", u"Sciences de l'ingénieur"},
    {u"ECJS", u"Éducation civique"}, {u"AP", u"Accompagnement personnalisé"},
    {u"VDC", u"Vie de classe"},     {u"DOC", u"Documentation"},     {u"THEA", u"Théâtre"},
    {u"CIN", u"Cinéma-audiovisuel"}, {u"DNL", u"Discipline non linguistique"},
    {u"CHIN", u"Chinois"},          {u"PORT", u"Portugais"},        {u"RUS", u"Russe"},
    {u"ARA", u"Arabe"},             {u"GEST", u"Gestion"},          {u"DROIT", u"Droit"},
    {u"ECO", u"Économie"},          {u"BIO", u"Biotechnologies"},   {u"STAT", u"Statistiques"},
}};

constexpr std::array<const char16_t*, 24> NomsFamille{
    u"Martin",  u"Bernard", u"Thomas",  u"Petit",   u"Robert", u"Richard", u"Durand",  u"Dubois",
    u"Moreau",  u"Laurent", u"Simon",   u"Michel",  u"Lefèvre", u"Leroy",  u"Roux",    u"David",
    u"Bertrand", u"Morel",  u"Fournier", u"Girard", u"Bonnet", u"Dupont",  u"Lambert", u"Fontaine"};
constexpr std::array<const char16_t*, 20> Prenoms{
    u"Léa",   u"Hugo",  u"Chloé", u"Lucas", u"Manon", u"Louis", u"Emma",  u"Jules", u"Inès", u"Nathan",
    u"Zoé",   u"Arthur", u"Jade", u"Gabriel", u"Lina", u"Raphaël", u"Louise", u"Adam", u"Camille", u"Noé"};
constexpr std::array<const char16_t*, 6> PrenomsParents{u"Anne", u"Pierre", u"Sophie", u"Marc", u"Claire",
                                                        u"François"};

QString Texte(const char16_t* ATexte)
{
    return QString::fromUtf16(ATexte);
}

uint32_t LienParente(TBaseXiOV& ABase, const QString& ALibelle)
{
    for (uint32_t n : ABase.XiLienParente()->NumerosArticles())
        if (ABase.XiLienParente()->Get(n).Libelle == ALibelle)
            return n;
    TypeLienParente lien;
    ABase.XiLienParente()->InitialiserArticle(lien);
    lien.Libelle = ALibelle;
    return ABase.XiLienParente()->CreerCS(lien);
}

// The weeks of the two first weeks a course runs, as week numbers.
std::vector<uint32_t> SemainesDebutAnnee(const TypeCours& ACours)
{
    std::vector<uint32_t> semaines;
    for (uint32_t s = 1; s <= 2; ++s)
        if ((ACours.DomaineCours.Masquee() >> s) & 1u)
            semaines.push_back(s);
    return semaines;
}

// Fills the base: the generator's resources and courses, then what a school adds to them.
void Remplir(TBaseOVNetEssai& ANet, TContenuBaseEcole& AContenu)
{
    TBaseXiOV& x = *ANet.BaseXi;
    std::mt19937 alea(Graine);
    const auto tirer = [&alea](uint32_t AN) { return AN == 0 ? 0u : uint32_t(alea() % AN); };

    TParametresTemps* temps = x.ParametresTemps();
    temps->FPremiereDate = EncodeDate(2026, 8, 31);
    temps->FPlacesParJour = 20;
    temps->FHeuresParJour = 10;
    if (TParametresConfiguration* configuration = x.ParametresConfiguration())
        configuration->FModulesEtCursusActives = true;

    TRemplissageBaseEssai remplissage(&x);
    TContenuBaseGeneree g;
    TypeTaillesBaseGeneree tailles;
    tailles.Graine = Graine;
    tailles.NombreRelationsVisees = NombreCoursVises * 7 / 2;
    tailles.NombreProfesseurs = NombreProfesseurs;
    tailles.NombreClasses = NombreClasses;
    tailles.NombreSalles = NombreSallesSimples;
    GenererContenuBase(remplissage, tailles, g);
    AContenu.Professeurs = uint32_t(g.Professeurs.size());
    AContenu.Classes = uint32_t(g.Classes.size());
    AContenu.TDs = uint32_t(g.TDs.size());
    AContenu.Groupes = uint32_t(g.Groupes.size());
    AContenu.Salles = uint32_t(g.Salles.size() + g.SallesDeGroupes.size());
    AContenu.GroupesSalles = uint32_t(g.GroupesSalles.size());
    AContenu.Cours = uint32_t(g.Cours.size());

    // Two calendars: the base's default one and a calendar of semesters for half the classes.
    TypeCalendrier semestres;
    x.XiCalendrier()->InitialiserArticle(semestres);
    semestres.Libelle = QStringLiteral("Semestres");
    semestres.Periode(TypeGenreCalendrier::P1) = TRemplissageBaseEssai::Semaines(1, 26);
    semestres.Periode(TypeGenreCalendrier::P2) = TRemplissageBaseEssai::Semaines(27, 52);
    const uint32_t calendrierSemestres = x.XiCalendrier()->CreerCS(semestres);
    AContenu.Calendriers = uint32_t(x.XiCalendrier()->NombreArticles());
    for (size_t i = 0; i < g.Classes.size(); ++i) {
        TypeRessource classe = x.XiRessource()->Get(g.Classes[i]);
        classe.EffectifSaisi = 27;
        if (i % 2 == 1)
            classe.NumeroCalendrier = calendrierSemestres;
        x.XiRessource()->ModifierCS(g.Classes[i], classe);
    }

    // Subjects: each teacher teaches two, each course one of its first teacher's.
    std::vector<uint32_t> matieres;
    for (const TypeMatiereEcole& m : MatieresEcole)
        matieres.push_back(ANet.Services->Creer(Texte(m.Libelle), Texte(m.Code)));
    AContenu.Matieres = uint32_t(matieres.size());
    std::unordered_map<uint32_t, size_t> rangProfesseur;
    for (size_t i = 0; i < g.Professeurs.size(); ++i) {
        rangProfesseur[g.Professeurs[i]] = i;
        remplissage.RelationMatiere(g.Professeurs[i], matieres[i % matieres.size()], 0);
        remplissage.RelationMatiere(g.Professeurs[i], matieres[(i + 13) % matieres.size()], 0);
    }
    for (size_t i = 0; i < g.Cours.size(); ++i) {
        TypeCours c = x.XiCours()->Get(g.Cours[i]);
        size_t rang = i;
        for (uint32_t rel : x.XiRelationCours()->NumerosArticlesDeCoursNumero(g.Cours[i]))
            if (const auto p = rangProfesseur.find(x.XiRelationCours()->Get(rel).NumeroRessource);
                p != rangProfesseur.end()) {
                rang = p->second;
                break;
            }
        c.NumeroMatiere = matieres[(rang + (i % 2 == 0 ? 0 : 13)) % matieres.size()];
        c.AppelOblig = i % UnCoursSurAppelObligatoire == 0;
        // Every course in the extraction, as after "extract everything".
        c.EstExtrait = true;
        AContenu.CoursAppelObligatoire += c.AppelOblig ? 1 : 0;
        x.XiCours()->ModifierCS(g.Cours[i], c);
    }

    // Students in a class and one of its TD parts, each with a parent, one in three with two.
    const uint32_t mere = LienParente(x, QStringLiteral("Mère"));
    const uint32_t pere = LienParente(x, QStringLiteral("Père"));
    std::vector<uint32_t> eleves;
    for (uint32_t i = 0; i < NombreEleves; ++i) {
        const size_t classe = i % g.Classes.size();
        TypeEleve e;
        x.XiEleve()->InitialiserArticle(e);
        e.Nom = Texte(NomsFamille[(i / 3) % NomsFamille.size()]).toUpper();
        e.Prenom = Texte(Prenoms[i % Prenoms.size()]);
        e.IdentifiantConnexion = QStringLiteral("eleve%1").arg(i + 1, 3, 10, QLatin1Char('0'));
        e.EstExtrait = true;
        e.EstVisualisable = true;
        // Name, first name and birth date tell every student apart.
        e.InfoNaissance.Date = EncodeDate(2010 + int(i % 5), 1 + int((i / 5) % 12), 1 + int((i / 60) % 28));
        e.InfoNaissance.Sexe = i % 2 == 0;
        const uint32_t eleve = x.XiEleve()->CreerCS(e);
        eleves.push_back(eleve);
        remplissage.Inscrire(eleve, g.Classes[classe]);
        remplissage.Inscrire(eleve, g.TDs[classe * 2 + (i / g.Classes.size()) % 2]);
        for (uint32_t p = 0; p < (i % 3 == 0 ? 2u : 1u); ++p) {
            TypeResponsable r;
            x.XiResponsable()->InitialiserArticle(r);
            r.Nom = e.Nom;
            r.Prenoms = Texte(PrenomsParents[(i + p) % PrenomsParents.size()]);
            // The family's address tells the parents of namesakes apart.
            r.Adresse.Adresse1 = QStringLiteral("%1 rue des Écoles").arg(i + 1);
            r.Adresse.CodePostal = QStringLiteral("71000");
            // Calling codes stored with and without their "+", as users type them.
            r.TelephonePortable.Indicatif = i % 4 == 0 ? QStringLiteral("+41") : QStringLiteral("33");
            r.TelephonePortable.Numero = QStringLiteral("6%1").arg(10000000 + i * 7 + p, 8, 10, QLatin1Char('0'));
            r.SMSAutorise = i % 2 == 0;
            const uint32_t responsable = x.XiResponsable()->CreerCS(r);
            TypeRelationEleveResponsable lien;
            x.XiRelationEleveResponsable()->InitialiserArticle(lien);
            lien.NumeroEleve = eleve;
            lien.NumeroResponsable = responsable;
            lien.NumeroLienParente = p == 0 ? mere : pere;
            lien.Niveau = p + 1;
            lien.DestinataireBulletin = p == 0;
            x.XiRelationEleveResponsable()->CreerCS(lien);
            ++AContenu.Responsables;
        }
    }
    AContenu.Eleves = uint32_t(eleves.size());

    // Cursus of two modules each, followed by one class in five, with that class's courses.
    std::vector<uint32_t> cursus;
    for (uint32_t i = 0; i < NombreCursus; ++i) {
        TypeCursus c;
        x.XiCursus()->InitialiserArticle(c);
        c.Libelle = QStringLiteral("Parcours %1").arg(QChar(char16_t(u'A' + i)));
        c.Code = QStringLiteral("P%1").arg(i + 1);
        cursus.push_back(x.XiCursus()->CreerCS(c));
        for (uint32_t k = 0; k < ModulesParCursus; ++k) {
            TypeModule m;
            x.XiModule()->InitialiserArticle(m);
            m.Libelle = QStringLiteral("Module %1%2").arg(QChar(char16_t(u'A' + i))).arg(k + 1);
            m.Code = QStringLiteral("M%1%2").arg(i + 1).arg(k + 1);
            TypeRelationCursusModule cm;
            x.XiRelationCursusModule()->InitialiserArticle(cm);
            cm.NumeroCursus = cursus.back();
            cm.NumeroModule = x.XiModule()->CreerCS(m);
            x.XiRelationCursusModule()->CreerCS(cm);
            ++AContenu.Modules;
        }
        TypeRessourceCursus rc;
        x.XiRessourceCursus()->InitialiserArticle(rc);
        rc.NumeroRessource = g.Classes[(i * 5) % g.Classes.size()];
        rc.NumeroCursus = cursus.back();
        rc.NumeroCalendrier = x.XiCalendrier()->NumeroDuCalendrierParDefaut();
        x.XiRessourceCursus()->CreerCS(rc);
        for (uint32_t rel : x.XiRelationCours()->NumerosArticlesDeRessourceNumero(rc.NumeroRessource)) {
            TypeRelationCoursCursus cc;
            x.XiRelationCoursCursus()->InitialiserArticle(cc);
            cc.NumeroCours = x.XiRelationCours()->Get(rel).NumeroCours;
            cc.NumeroCursus = cursus.back();
            x.XiRelationCoursCursus()->CreerCS(cc);
        }
    }
    AContenu.Cursus = uint32_t(cursus.size());

    // Calls over the first two weeks, and an absence of one student in twenty there.
    for (size_t i = 0; i < g.Cours.size(); ++i)
        for (uint32_t semaine : SemainesDebutAnnee(x.XiCours()->Get(g.Cours[i])))
            if (tirer(3) != 0) {
                TypeAppel appel{0, g.Cours[i], semaine};
                x.XiAppel()->CreerCS(appel);
                ++AContenu.Appels;
            }
    const uint32_t placesParJour = temps->FPlacesParJour;
    for (size_t i = 0; i < eleves.size(); i += 20) {
        TypeAbsenceEleve absence;
        x.XiAbsenceEleve()->InitialiserArticle(absence);
        absence.NumeroEleve = eleves[i];
        absence.SemaineDebut = absence.SemaineFin = 1 + tirer(2);
        absence.PlaceDebut = tirer(5) * placesParJour + tirer(placesParJour / 2);
        absence.PlaceFin = absence.PlaceDebut + 1 + tirer(4);
        absence.Reglee = i % 40 == 0;
        x.XiAbsenceEleve()->CreerCS(absence);
        ++AContenu.Absences;
    }

    // Booking requests of teachers for the third and fourth weeks, pending or refused, each for
    // one of the requester's courses and a room.
    for (uint32_t i = 0; i < NombreDemandes; ++i) {
        const uint32_t professeur = g.Professeurs[(i * 7) % g.Professeurs.size()];
        const std::vector<uint32_t> relations = x.XiRelationCours()->NumerosArticlesDeRessourceNumero(professeur);
        TypeDemandeReservation d;
        x.XiDemandeReservation()->InitialiserArticle(d);
        d.GenreDemandeur = TypeDemandeurDemandeReservation::ddrProfesseur;
        d.NumeroDemandeur = professeur;
        d.DomaineDemande = TRemplissageBaseEssai::Semaines(3, 4);
        d.Effectif = 20 + i % 10;
        d.DateDemande = EncodeDate(2026, 9, 1 + i % 20);
        d.NumeroCalendrier = x.XiCalendrier()->NumeroDuCalendrierParDefaut();
        d.EtatDemande = i % 3 == 2 ? TypeEtatDemandeReservation::tdrDemandeRefusee
                                   : TypeEtatDemandeReservation::tdrDemandeAttente;
        if (d.EtatDemande != TypeEtatDemandeReservation::tdrDemandeAttente)
            d.DateReponse = EncodeDate(2026, 9, 25);
        d.NumeroCours = relations.empty() ? 0 : x.XiRelationCours()->Get(relations.front()).NumeroCours;
        d.CommentaireDemandeur = i % 2 == 0 ? QStringLiteral("Vidéoprojecteur") : QString();
        const uint32_t demande = x.XiDemandeReservation()->CreerCS(d);
        TypeRelationDemandeReservationSalleInitiale salle;
        x.XiRelationDemandeReservationSalleInitiale()->InitialiserArticle(salle);
        salle.NumeroDemandeReservation = demande;
        salle.NumeroRessource = g.Salles[i % g.Salles.size()];
        x.XiRelationDemandeReservationSalleInitiale()->CreerCS(salle);
        ++AContenu.DemandesReservation;
    }
}

} // namespace

QByteArray ImageBaseEcole(TContenuBaseEcole* AContenu, QString& AErreur)
{
    // The stored tables' layouts, registered once per process.
    InitialiserModule_storage_baseov();
    TGlobalesBaseOVEssai globales;
    // No date of this run in the courses: the same bytes every time.
    AutoriserMarquageModifications(false);
    struct TReprise
    {
        ~TReprise() { AutoriserMarquageModifications(true); }
    } reprise;
    TBaseOVNetEssai base;
    // The dates a new base takes from the clock (its SMS update, its next backups) are those of
    // the start of the school year instead.
    const auto rentree = [] { return TDateTime(EncodeDate(2026, 8, 31).Valeur() + 8.0 / 24.0); };
    base.BaseXi->ParametresTemps()->SetHorloge(rentree);
    base.BaseXi->ParametresTaches()->SetHorloge(rentree);
    if (const IPtr<IErreur> e = base.Nouvelle()) {
        AErreur = MessageErreurComplet(e.get(), QStringLiteral(" / "));
        return {};
    }
    TContenuBaseEcole contenu;
    Remplir(base, contenu);
    const QByteArray premiere = base.Image();
    if (base.Erreurs) {
        AErreur = MessageErreurComplet(base.Erreurs.get(), QStringLiteral(" / "));
        return {};
    }
    // Written, read and written again: what the file holds is what a reading gives back, and a
    // reading that finds anything to say refuses the base.
    TBaseOVNetEssai relue;
    if (const IPtr<IErreur> e = relue.LireImage(premiere)) {
        AErreur = MessageErreurComplet(e.get(), QStringLiteral(" / "));
        return {};
    }
    // No publication root of its own: the reading filled in the default one, an absolute path
    // under this writer's folder. Left empty, a base (or a copy of it) publishes under the
    // program's folder that opens it, with its own file's name.
    if (TParametresConfiguration* configuration = relue.BaseXi->ParametresConfiguration();
        configuration && configuration->FNomFichierCompletHTML)
        configuration->FNomFichierCompletHTML->FNomComplet.clear();
    const QByteArray image = relue.Image();
    if (relue.Erreurs) {
        AErreur = MessageErreurComplet(relue.Erreurs.get(), QStringLiteral(" / "));
        return {};
    }
    if (AContenu)
        *AContenu = contenu;
    return image;
}

QString EcrireBaseEcole(const QString& AChemin)
{
    QString erreur;
    const QByteArray image = ImageBaseEcole(nullptr, erreur);
    if (image.isEmpty())
        return erreur;
    QSaveFile f(AChemin);
    if (!f.open(QIODevice::WriteOnly) || f.write(image) != image.size() || !f.commit())
        return QStringLiteral("Écriture de %1 impossible : %2").arg(AChemin, f.errorString());
    return {};
}

QString CheminBaseEcole()
{
    return qEnvironmentVariable("ORV_BASE_ECOLE");
}

} // namespace orv::test
