/*
 * Answers what the text export dialogs ask of the running program over one open base, and opens
 * the exchange dialogs by kind. OuvrirDialogueEchangeProgramme either hands a kind to its own
 * opener or builds a world that lasts as long as the dialog. PreparerExport then fills the export
 * of the chosen kind with the rows, weeks and callbacks taken from the user's lists. The user's
 * settings are looked up again where they are needed and may be null, whereas the calendars and
 * the exported displays are created once, in the constructor.
 */
#include "app/mondes/echanges/MondeExportProgramme.h"

#include "app/mondes/echanges/AffichagesExportesProgramme.h"
#include "app/mondes/echanges/EchangesAutomatiquesProgramme.h"
#include "app/mondes/echanges/ExportManuelLumerelProgramme.h"
#include "app/mondes/echanges/MondeExportVIZProgramme.h"
#include "app/mondes/echanges/MondeImportLDAPProgramme.h"
#include "app/mondes/echanges/MondeImportSQLProgramme.h"
#include "app/mondes/echanges/MondeImportProgramme.h"
#include "app/mondes/echanges/ProgressionEchanges.h"
#include "app/mondes/impression/ListesImpressionProgramme.h"
#include "app/mondes/listegroupes/ContextePersonnesProgramme.h"

#include "controls/composants/DialogueFichiers.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/listes/OzMStringList.h"
#include "controls/socle/MessageOzm.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "core/fichiers/RegistreApplication.h"
#include "business/cumuls/TauxOccupation.h"
#include "business/effectifs/EffectifCalcule.h"
#include "data/basexi/ListeNetBases.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/Matiere.h"
#include "editing/semaines/CalendriersUtilisateurConnecte.h"
#include "editing/semaines/LiaisonCalendriersObjetDomaine.h"
#include "exchange/dialogues/export/FicheNewExport.h"
#include "exchange/dialogues/import/FicheNewImport.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/ressources/Ressource.h"
#include "exchange/genres/affichages/ExportAbsencesEtudiant.h"
#include "exchange/genres/affichages/ExportAppelsNonFait.h"
#include "exchange/genres/affichages/ExportCoursManques.h"
#include "exchange/genres/affichages/ExportDecompteHoraire.h"
#include "exchange/genres/affichages/ExportRecapitulatifCours.h"
#include "exchange/genres/basestatutaire/ExportBaseStatutaire.h"
#include "exchange/genres/calendriers/ExportCalendrier.h"
#include "exchange/genres/cursus/ExportCursusEtModules.h"
#include "exchange/genres/cours/ExportCours.h"
#include "exchange/genres/enseignants/ExportProfesseur.h"
#include "exchange/genres/groupes/ExportGroupe.h"
#include "exchange/genres/matieres/ExportMatiere.h"
#include "exchange/genres/matieresperso/ExportMatierePerso.h"
#include "exchange/genres/parents/ExportParent.h"
#include "exchange/genres/promotions/ExportPromotion.h"
#include "exchange/genres/salles/ExportSalle.h"
#include "exchange/ov/base/OptionsFormatExportOV.h"
#include "printing/communs/ListeImp.h"
#include "rules/ressources/ChargementControleCFA.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "rules/ressources/SectionVisibiliteModules.h"
#include "rules/ressources/SectionsVisibiliteElements.h"
#include "rules/ressources/VisibiliteElements.h"
#include "runtime/application/Dialogues.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/modules/ModulesSelonExtraction.h"
#include "screens/listes/personnes/VisibiliteParents.h"
#include "screens/parametres/calendriers/FicheCalendrier.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesSalles.h"
#include "timetable/tables/RelationRessources.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/AffichageListeOV.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "users/visibilite/SupVisibiliteModule.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace orv {

namespace {

// The session value of the format last saved or loaded in the export dialog.
constexpr const char16_t* KValeurFormatExport = u"Format Export";

// QRect's right() and bottom() are the last pixels inside the rectangle, so 1 is added to get the
// outer edges. A rectangle starting at 10 and 100 wide has a right() of 109 and gives 110 here, so
// that the difference of the edges is the width again.
TypeRectangle RectangleDe(const QRect& ARect)
{
    return TypeRectangle{ARect.left(), ARect.top(), ARect.right() + 1, ARect.bottom() + 1};
}

// The occupation texts of the program's lists: a rate, a duration or a volume over its weeks.
TFormateurOccupationOV FormateurOccupation(TBaseXiOV& ABase)
{
    // The lambda keeps a reference to the base, so an export given this formatter must not use it
    // once the base is gone. A kind that is neither the rate nor the duration falls to
    // ModeValeurSurDisponible.
    return [&ABase](uint32_t ARessource, int32_t ATaux, const TypeDomaine& ASemaines, TypeAffichageOccupation AGenre,
                    bool AEnDecimal) {
        // A mode past the two of FormaterValeurPonderee writes the duration alone.
        const int32_t mode = AGenre == TypeAffichageOccupation::AOccup_Taux    ? ModeTaux
                             : AGenre == TypeAffichageOccupation::AOccup_Duree ? ModeTaux + 1
                                                                               : ModeValeurSurDisponible;
        return FormaterValeurPonderee(ABase, ARessource, ATaux, ASemaines, QStringLiteral("h"), false, AEnDecimal,
                                      mode);
    };
}

QString IdCourant(int ANiveau)
{
    // Without a display engine the identifier is empty, so a comparison with a display's name, as
    // in QuotitesActualisees, fails instead of crashing.
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    return moteur ? moteur->DonnerIDAffichageCourant(ANiveau) : QString();
}

} // namespace

TMondeExportProgramme::TMondeExportProgramme(TBaseXiOV& ABase) : THoteEcranProgramme(ABase), FBase(ABase)
{
    // The calendars need both the visibilities of the users' net base and the user's settings. If
    // either is lacking FCalendriers stays null, which LierCalendriers tests before using it.
    const auto* net = NetBaseDeLaBaseEn<const TSupNetBaseUtilisateur>(FBase);
    const TVisibilites* visibilites = net ? net->Visibilites() : nullptr;
    if (TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(&FBase); visibilites && parametres)
        FCalendriers = FairePossede<TCalendriersUtilisateurConnecte>(*visibilites, *parametres);
    // Created in all cases, even with null settings, which is why the other methods use
    // FAffichages without testing it.
    FAffichages = FairePossede<TAffichagesExportesProgramme>(ParametresUtilisateurDeLaBase(&FBase));
}

TMondeExportProgramme::~TMondeExportProgramme() = default;

TContexteTypesOV TMondeExportProgramme::Contexte() const
{
    TContexteTypesOV contexte = TContexteTypesOV::DepuisBase(FBase, false, false);
    // The context gets a bare pointer to the displays this object owns, so it must not be used
    // after the world is destroyed.
    contexte.Affichage = FAffichages.get();
    return contexte;
}

QString TMondeExportProgramme::IdOnglet() const
{
    return IdCourant(1);
}

QString TMondeExportProgramme::IdAffichage() const
{
    return IdCourant(2);
}

bool TMondeExportProgramme::ComposantesDeLaListeEcran() const
{
    const TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(&FBase);
    return GenreListeCourante() == TypeGenreListe::GL_Groupe && parametres &&
           parametres->GetAvecComposantes(TypeGenreRessource::Groupe);
}

// An absent result and an empty list differ: no value means that neither a usable list nor a known
// display is on screen, an empty list that the display is known but brings no columns. The display
// is asked when there is no current list, and also when the current list's kind has no list
// registered or no content behind it.
std::optional<QStringList> TMondeExportProgramme::TitresListeEcran() const
{
    // The displays whose kinds take their fields from the display itself: the services list's
    // columns, none needed for the others.
    const auto affichage = [this]() -> std::optional<QStringList> {
        if (const TAffichageServicesExporte* services = FAffichages->Services())
            return services->Colonnes;
        if (FAffichages->AppelsNonFaits() || FAffichages->CoursManques() || FAffichages->AbsencesEcran() ||
            FAffichages->CoursDeRessource())
            return QStringList();
        return std::nullopt;
    };
    const TypeGenreListe genre = GenreListeCourante();
    if (genre == TypeGenreListe::GL_Aucune)
        return affichage();
    IAffichageListeOV* infos = InfosListes()[size_t(genre)].FInfosListe.get();
    TSXSkinListe* liste = infos ? infos->Liste() : nullptr;
    if (!liste || !liste->Liste())
        return affichage();
    QStringList titres;
    const TOzMStringList& colonnes = *liste->Liste();
    for (int32_t i = 0; i < colonnes.TotalColCount(); ++i) {
        // A column without a displayed name is skipped, so a title's position is not its column
        // number: columns A, unnamed and C give the titles A and C, with C at position 1 although
        // it is column 2.
        const QString nom = colonnes.NomColonneAffichee(i);
        if (!nom.isEmpty())
            titres << nom;
    }
    return titres;
}

bool TMondeExportProgramme::ChoisirFichierExport(QString& AChemin, const QString& AFiltre, const QString& AExtension,
                                                 const QString& ATitre)
{
    // The dialog takes the name without its last extension and the folder apart:
    // /data/cours.v2.txt gives cours.v2 and /data. QFileInfo answers "." as the path of a bare
    // file name, which is turned into no folder at all.
    const QFileInfo courant(AChemin);
    QString choisi = courant.completeBaseName();
    const QString dossier = courant.path() == u"." ? QString() : courant.path();
    if (!TSXDialogueFichiers::ChoisirFichierPourSauvegarde(choisi, AFiltre, AExtension, dossier, ATitre,
                                                           TxtOuDefaut(u"SupConstExporter", QStringLiteral("Exporter")),
                                                           ofHideReadOnly, nullptr))
        return false;
    // A relative answer is joined to the starting folder, so cours.txt chosen from /data becomes
    // /data/cours.txt; an absolute one is kept as it is. AChemin is written only here, so a
    // cancelled dialog leaves the caller's path unchanged.
    AChemin = QFileInfo(choisi).isAbsolute() || dossier.isEmpty() ? choisi : QDir(dossier).filePath(choisi);
    return true;
}

void TMondeExportProgramme::Informer(const QString& ATexte)
{
    OzmMessage(true, ATexte, QString(), TOzMMsgDlgType::MDTInformation, MDBOK);
}

// The teachers whose row of the teacher list is extracted and visible, by name.
std::vector<uint32_t> TMondeExportProgramme::ProfesseursDeLaListe() const
{
    std::vector<uint32_t> professeurs;
    TypeRessource masque;
    masque.Genre = TypeGenreRessource::Professeur;
    TXiRelationRessources* lignes = FBase.XiRelationRessources();
    // The mask sets the genre alone, so the walk covers all the teachers in the order of the
    // index, and the result keeps that order.
    for (const uint32_t p : FBase.XiRessource()->FIndexParGenreEtNomEtPrenomEtCode->TrouverNumeros(masque, 1))
        for (const uint32_t l : lignes->NumerosArticlesDeRessource2Numero(p)) {
            TypeRelationRessources ligne;
            // A teacher's own row is the relation that has him on both sides. The lookup finds him
            // as second resource, among rows that may belong to other resources, so the first one
            // is compared as well.
            if (lignes->TryGet(l, ligne) && ligne.NumeroRessource1 == p && ligne.EstExtrait && ligne.EstVisualisable) {
                professeurs.push_back(p);
                // One matching row is enough; stopping here keeps a teacher from entering the
                // result twice.
                break;
            }
        }
    return professeurs;
}

// The subjects the user extracted that pass the visibility filter of his data, the blank one left.
std::vector<uint32_t> TMondeExportProgramme::MatieresDeLaListe() const
{
    const TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(&FBase);
    // The extraction belongs to the user's settings, so without them the result is empty, not the
    // whole table.
    if (!parametres)
        return {};
    auto* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(FBase);
    // A null table means that no filter is known: the loop below then lets all the extracted
    // subjects through.
    const TVisibiliteElements* visibilite = net ? TableVisibiliteElements(*net, TypeElementVisible::Matiere) : nullptr;
    std::vector<uint32_t> matieres;
    TXiMatiere* table = FBase.XiMatiere();
    for (const uint32_t n : table->NumerosArticles())
        if (n != table->FNumeroArticleVide && parametres->MatieresExtraites.Contient(n) &&
            (visibilite == nullptr || visibilite->EstVisibleSelonFiltrage(n)))
            matieres.push_back(n);
    return matieres;
}

// T1, T2 and T3 actualised as the follow-up computes them when the user shows actualised values
// (outside an apprenticeship centre, or on its annual recap); none otherwise.
TypeQuotitesActualisees TMondeExportProgramme::QuotitesActualisees() const
{
    // "None" is answered as an empty function, which PreparerExport tests before handing it to an
    // export. In an apprenticeship centre the current display must be CFARECAPANNUEL, whatever its
    // case; elsewhere the user's choice of actualised values is enough.
    TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(&FBase);
    const bool cfa = FBase.ParametresConfiguration() && FBase.ParametresConfiguration()->FActivationCFA;
    if (!parametres || !parametres->AfficherValeursActualisees() ||
        (cfa && IdAffichage().compare(QLatin1StringView("CFARECAPANNUEL"), Qt::CaseInsensitive) != 0))
        return {};
    // A shared pointer lets the lambda be copied, its copies sharing one client that lives until
    // the last of them goes. The base is only pointed to and has to outlive them.
    std::shared_ptr<IParametresUtilisateurClient> client(ClientParametresUtilisateur(*parametres).release());
    return [client, base = &FBase](uint32_t AProfesseur, int32_t& AT1, int32_t& AT2, int32_t& AT3) {
        TEntreesControleCFA entrees;
        // On failure the three quotas are left as the caller passed them, so they must not be read
        // when the answer is false.
        if (!ChargerEntreesControleCFA(*base, AProfesseur, *client, Now(), entrees))
            return false;
        const TFiguresControleCFA figures = CalculerControleCFA(entrees);
        AT1 = figures.QuotiteT1Actualisee;
        AT2 = figures.QuotiteT2Actualisee;
        AT3 = figures.QuotiteT3Actualisee;
        return true;
    };
}

// Gives an export its data according to its class. The casts are tried in turn and the first that
// succeeds ends the method, so a kind derived from another tested here would have to be placed
// before it. An export of none of these classes leaves with nothing but its weeks settled.
void TMondeExportProgramme::PreparerExport(TExport& AExport, TOptionsFormatExportOV& AOptions)
{
    // Without a period chosen, the weeks the user displays; every week when he displays none.
    if (AOptions.Domaine().EstVide()) {
        const TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(&FBase);
        const TypeDomaine affichees = parametres ? parametres->DomaineAffichage() : TypeDomaine();
        // The options themselves are changed, so whatever reads them after this call finds the
        // weeks chosen here and no longer an empty period.
        AOptions.SetDomaine(affichees.EstVide() ? DomainePlein : affichees);
    }
    // What the display shows: the calls not made, the hour counts.
    if (auto* appels = dynamic_cast<TExportAppelsNonFait*>(&AExport)) {
        // The display's data may be null when another display is on screen: TitresListeEcran tests
        // the same calls to know which one is shown. The same holds for the four kinds that
        // follow.
        appels->SetAffichage(FAffichages->AppelsNonFaits(), FAffichages->ParametresClient());
        return;
    }
    if (auto* absences = dynamic_cast<TExportAbsencesEtudiant*>(&AExport)) {
        absences->SetAffichage(FAffichages->AbsencesEcran(), FAffichages->ListeAbsences());
        return;
    }
    if (auto* manques = dynamic_cast<TExportCoursManques*>(&AExport)) {
        manques->SetAffichage(FAffichages->CoursManques(), FAffichages->ParametresClient());
        return;
    }
    if (auto* decompte = dynamic_cast<TExportDecompteHoraire*>(&AExport)) {
        decompte->SetAffichage(FAffichages->Services());
        return;
    }
    if (auto* recap = dynamic_cast<TExportRecapitulatifCours*>(&AExport)) {
        recap->SetAffichage(FAffichages->CoursDeRessource(), FAffichages->Parametres());
        return;
    }
    // The teachers of the teacher list, their actualised quotas and their occupation texts.
    if (auto* professeurs = dynamic_cast<TExportProfesseur*>(&AExport)) {
        professeurs->SetProfesseursExtraits(ProfesseursDeLaListe());
        // The computation exists only in the cases QuotitesActualisees accepts; otherwise the
        // setter is not called and the export stays without one.
        if (TypeQuotitesActualisees calcul = QuotitesActualisees())
            professeurs->SetQuotitesActualisees(std::move(calcul));
        professeurs->SetFormateurOccupation(FormateurOccupation(FBase));
        // The follow-up's figures as the teachers list's columns compute them.
        if (FBase.ParametresConfiguration() && FBase.ParametresConfiguration()->FActivationCFA) {
            if (TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(&FBase)) {
                std::shared_ptr<IParametresUtilisateurClient> client(ClientParametresUtilisateur(*parametres).release());
                // The inputs are loaded anew at each call, with the time of that call. AFigures is
                // written only once they are loaded, so a false answer leaves the caller's figures
                // untouched. The client is shared for the same reason as in QuotitesActualisees:
                // the lambda is used after this block has ended.
                professeurs->SetFiguresCFA([client, base = &FBase](uint32_t AProfesseur, TFiguresControleCFA& AFigures) {
                    TEntreesControleCFA entrees;
                    if (!ChargerEntreesControleCFA(*base, AProfesseur, *client, Now(), entrees))
                        return false;
                    AFigures = CalculerControleCFA(entrees);
                    return true;
                });
                professeurs->SetGenreVolumeRestant(parametres->GenreAffichageVolumeRestant());
            }
        }
        if (const TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(&FBase)) {
            // The display weeks are passed as they are, possibly empty, whereas the promotions
            // below receive every week in place of an empty choice.
            professeurs->SetSemainesAffichage(parametres->DomaineAffichage());
            professeurs->SetGenreAffichageOccupation(
                int32_t(parametres->GetGenreAffichageOccup(TypeGenreOccupation::GOccup_Professeur)));
        }
        return;
    }
    if (auto* statutaire = dynamic_cast<TExportBaseStatutaire*>(&AExport)) {
        statutaire->SetProfesseursExtraits(ProfesseursDeLaListe());
        if (TypeQuotitesActualisees calcul = QuotitesActualisees())
            statutaire->SetQuotitesActualisees(std::move(calcul));
        return;
    }
    // The promotions list's rows: the base holds them; the occupation texts and computed
    // head-counts over the weeks the user displays.
    if (auto* promotions = dynamic_cast<TExportPromotion*>(&AExport)) {
        const TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(&FBase);
        const TypeDomaine affichees = parametres ? parametres->DomaineAffichage() : TypeDomaine();
        promotions->SetFormateurOccupation(FormateurOccupation(FBase), affichees.EstVide() ? DomainePlein : affichees);
        // The weeks come with each call and are not fixed here; the lambda holds just the base's
        // address, which must stay valid while the export runs.
        promotions->SetEffectifCalcule(
            [base = &FBase](uint32_t ARessource, const TypeDomaine& ASemaines) {
                return TCacheEffectifCalcule::Get(*base, ARessource, ASemaines);
            });
        // Without settings there is no choice of occupation display to pass on, and the export
        // keeps its own.
        if (parametres)
            promotions->SetGenreAffichageOccupation(int32_t(parametres->GetGenreAffichageOccup(TypeGenreOccupation::GOccup_Classe)));
        return;
    }
    // The personalised subjects: the promotions the promotions list shows extracted, in its
    // order; their rows found behind a waiting box, the subjects the user hides left out.
    if (auto* perso = dynamic_cast<TExportMatierePerso*>(&AExport)) {
        if (TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(&FBase)) {
            // The lists' adapter exists for this block alone, so the promotions are built and
            // handed over before it is destroyed.
            TListesImpressionProgramme listes(FBase, *parametres, nullptr);
            perso->SetPromotions(TListeImp(listes).ConstruireListeDePromotionVisible());
        }
        perso->SetPatience(AvecPatienceDes(DonnerDialoguesApplication()));
        auto* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(FBase);
        // The filter is set only when the net base gives a visibility table, so its lambda can use
        // the pointer without testing it. That table must remain valid until the export has run.
        if (TVisibiliteElements* matieres = net ? TableVisibiliteElements(*net, TypeElementVisible::Matiere) : nullptr)
            perso->SetMatiereVisible([matieres](uint32_t AMatiere) { return matieres->EstVisibleSelonFiltrage(AMatiere); });
        return;
    }
    // The parents the user's parents list shows and he extracted.
    if (auto* parents = dynamic_cast<TExportParent*>(&AExport)) {
        // Without the user's settings the extracted parents are not set at all, which is not the
        // same as setting an empty list.
        if (TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(&FBase)) {
            TContextePersonnesProgramme contexte(FBase, *parametres);
            parents->SetParentsExtraits(NumerosParentsSelonExtraction(contexte.Contexte(), TypeExtractionParents::Extraits));
        }
        return;
    }
    // The rooms whose own row of the rooms list is extracted and visible, by name, the rooms of
    // a room group after the others, as the list shows them.
    if (auto* salles = dynamic_cast<TExportSalle*>(&AExport)) {
        std::vector<uint32_t> seules, groupees;
        TypeRessource masque;
        masque.Genre = TypeGenreRessource::Salle;
        TXiRelationRessources* lignes = FBase.XiRelationRessources();
        for (const uint32_t s : FBase.XiRessource()->FIndexParGenreEtNomEtPrenomEtCode->TrouverNumeros(masque, 1))
            for (const uint32_t l : lignes->NumerosArticlesDeRessource2Numero(s)) {
                TypeRelationRessources ligne;
                // The same test of the own row as in ProfesseursDeLaListe: the room has to be on
                // both sides of the relation.
                if (lignes->TryGet(l, ligne) && ligne.NumeroRessource1 == s && ligne.EstExtrait && ligne.EstVisualisable) {
                    (FBase.RequetesSalles()->NumeroGroupeDeSalles(s) != 0 ? groupees : seules).push_back(s);
                    break;
                }
            }
        // Both lists were filled in name order and keep it. With A and C in a group and B and D
        // outside, the rooms go out as B, D, A, C.
        seules.insert(seules.end(), groupees.begin(), groupees.end());
        salles->SetSallesExtraites(std::move(seules));
        const TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(&FBase);
        // As for the teachers, an empty choice of weeks is passed on unchanged.
        salles->SetFormateurOccupation(FormateurOccupation(FBase),
                                       parametres ? parametres->DomaineAffichage() : TypeDomaine());
        if (parametres)
            salles->SetGenreAffichageOccupation(parametres->GetGenreAffichageOccup(TypeGenreOccupation::GOccup_Salle));
        return;
    }
    // The subjects the user extracted and may see; the kind puts them by label and code.
    if (auto* matieres = dynamic_cast<TExportMatiere*>(&AExport)) {
        matieres->SetMatieresExtraites(MatieresDeLaListe());
        return;
    }
    // The groups come from the extraction of the groups list itself; their head-counts, students
    // and period occupation over the user's display weeks.
    if (auto* groupes = dynamic_cast<TExportGroupe*>(&AExport)) {
        const TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(&FBase);
        // SemainesAffichees replaces an empty choice by every week, so the groups' figures have
        // weeks to be counted over even when the user displays none.
        groupes->SetSemainesReference(SemainesAffichees());
        groupes->SetEffectifCalcule(
            [base = &FBase](uint32_t ARessource, const TypeDomaine& ASemaines) {
                return TCacheEffectifCalcule::Get(*base, ARessource, ASemaines);
            });
        groupes->SetFormateurOccupation(FormateurOccupation(FBase));
        if (parametres)
            groupes->SetGenreAffichageOccupation(parametres->GetGenreAffichageOccup(TypeGenreOccupation::GOccup_Groupe));
        return;
    }
    // The cursus of the user's cursus set and the modules of his module selection, each among
    // those his visibility filter lets through.
    if (auto* cursus = dynamic_cast<TExportCursusEtModules*>(&AExport)) {
        TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(&FBase);
        // The extraction of both the cursus and the modules is read through the settings, so
        // without them no candidates are set.
        if (!parametres)
            return;
        auto* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(FBase);
        // The client can belong to this block, unlike the one of the quotas: both lists are
        // computed while the arguments of SetCandidats are evaluated, and no callback that needs
        // it is kept afterwards.
        const Possede<IParametresUtilisateurClient> client = ClientParametresUtilisateur(*parametres);
        const TVisibiliteElements* visibiliteCursus = net ? TableVisibiliteElements(*net, TypeElementVisible::Cursus) : nullptr;
        const TVisibiliteModules* visibiliteModules = net ? TableVisibiliteModules(*net) : nullptr;
        // The cursus filter travels in the context, the modules' one is passed to their own
        // listing; in both, a missing table lets everything through.
        const TContexteCursus contexte{FBase, *client, [visibiliteCursus](uint32_t ACursus) {
                                           return visibiliteCursus == nullptr || visibiliteCursus->EstVisibleSelonFiltrage(ACursus);
                                       }};
        cursus->SetCandidats(ListerCursusSelonFiltre(contexte, 0),
                             NumerosModulesSelonExtraction(contexte, [visibiliteModules](uint32_t AModule) {
                                 return visibiliteModules == nullptr || visibiliteModules->ModuleEstVisibleSelonFiltrage(AModule);
                             }, 0));
        return;
    }
    if (auto* calendriers = dynamic_cast<TExportCalendrier*>(&AExport)) {
        calendriers->SetSemainesCalendaires(AvecSemainesCalendaires());
        return;
    }
    // The courses are the last kind tried, so a null cast here means an export that needs nothing
    // more from the lists.
    auto* cours = dynamic_cast<TExportCours*>(&AExport);
    if (!cours || !FBase.XiCours())
        return;
    std::vector<uint32_t> extraits;
    TypeCours c;
    // One record is reused for the whole loop: c.EstExtrait may be read only after TryGet has
    // succeeded, or it would still be the flag of the course before.
    for (const uint32_t n : FBase.XiCours()->NumerosArticles())
        if (FBase.XiCours()->TryGet(n, c) && c.EstExtrait)
            extraits.push_back(n);
    cours->SetCoursExtraits(std::move(extraits));
}

void TMondeExportProgramme::AvecProgression(const std::function<void(IProgression*)>& ATravail)
{
    AvecProgressionEchange(QString(), ATravail);
}

bool TMondeExportProgramme::ChoisirFichierFormat(QString& AChemin, const QString& AFiltre, bool AEnregistrer)
{
    const QFileInfo courant(AChemin);
    QString choisi = courant.completeBaseName();
    const QString dossier = courant.path() == u"." ? QString() : courant.path();
    // The path is split and joined again as in ChoisirFichierExport. Both modes want an existing
    // folder and leave the current directory alone, but only opening requires the file to exist,
    // since a format may be saved under a new name.
    const bool choisiOk =
        AEnregistrer ? TSXDialogueFichiers::ChoisirFichierPourSauvegarde(choisi, AFiltre, QStringLiteral("xml"), dossier,
                                                                          QString(), QString(),
                                                                          ofHideReadOnly | ofNoChangeDir | ofPathMustExist,
                                                                          nullptr)
                     : TSXDialogueFichiers::ChoisirFichier(choisi, AFiltre, QStringLiteral("xml"), dossier, QString(),
                                                           QString(),
                                                           ofHideReadOnly | ofNoChangeDir | ofPathMustExist | ofFileMustExist,
                                                           nullptr);
    if (!choisiOk)
        return false;
    AChemin = QFileInfo(choisi).isAbsolute() || dossier.isEmpty() ? choisi : QDir(dossier).filePath(choisi);
    return true;
}

QString TMondeExportProgramme::FormatMemorise() const
{
    return LireValeurSession(QString::fromUtf16(KValeurFormatExport));
}

void TMondeExportProgramme::MemoriserFormat(const QString& AChemin)
{
    // The key has to be the one FormatMemorise reads, or the path stored here would not be found
    // again.
    EcrireValeurSession(QString::fromUtf16(KValeurFormatExport), AChemin);
}

QString TMondeExportProgramme::DossierBase() const
{
    INetBase* net = NetBaseDeLaBase(FBase);
    // Empty when the base has no net base or that one has no file name. A relative file name is
    // made absolute from the process's current directory.
    return net && !net->NomFichier().isEmpty() ? QFileInfo(net->NomFichier()).absolutePath() : QString();
}

bool TMondeExportProgramme::ConfirmerMessages() const
{
    const TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(&FBase);
    // Without settings the answer is true, so messages are confirmed by default;
    // AvecSemainesCalendaires answers false in the same case.
    return !parametres || parametres->ConfirmerMessages();
}

bool TMondeExportProgramme::RestaurerPlacement(QWidget& AFenetre)
{
    const QScreen* ecran = QGuiApplication::primaryScreen();
    TypeContextePlacement contexte;
    // Without a primary screen the context keeps its initial rectangles. The whole screen and the
    // part left free by the system's bars are given separately.
    if (ecran) {
        contexte.Ecran = RectangleDe(ecran->geometry());
        contexte.Bureau = RectangleDe(ecran->availableGeometry());
    }
    // The active window stands for the main form, unless it is the very window being placed, which
    // would then be positioned relative to itself.
    if (const QWidget* principale = QApplication::activeWindow(); principale && principale != &AFenetre) {
        contexte.AvecFormePrincipale = true;
        contexte.FormePrincipale = RectangleDe(principale->frameGeometry());
    }
    TypePlacementFenetre placement;
    // The window's present geometry is the starting value, so it is what gets applied again if the
    // call below changes nothing.
    placement.Normale = RectangleDe(AFenetre.geometry());
    // Without a saved placement, on the main form.
    const bool restaure = RestaurerPositionFenetre(AFenetre.objectName(), 6, {}, QString(), contexte, placement);
    const TypeRectangle& r = placement.Normale;
    // The rectangle is applied even when no saved placement was found, as it may have been moved
    // onto the main form. One without width or height is refused, which would leave a window that
    // cannot be seen.
    if (r.Largeur() > 0 && r.Hauteur() > 0)
        AFenetre.setGeometry(r.Left, r.Top, r.Largeur(), r.Hauteur());
    return restaure;
}

void TMondeExportProgramme::SauverPlacement(const QWidget& AFenetre)
{
    TypePlacementFenetre placement;
    // The geometry without the frame is saved because setGeometry takes it that way on return;
    // with the frame included, the window would grow at each reopening. The object name is the key
    // on both sides, so it must not change between the two calls.
    placement.Normale = RectangleDe(AFenetre.geometry());
    SauverPositionFenetre(AFenetre.objectName(), placement, {}, QString());
}

TypeDomaine TMondeExportProgramme::SemainesAffichees() const
{
    const TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(&FBase);
    const TypeDomaine affichees = parametres ? parametres->DomaineAffichage() : TypeDomaine();
    // Callers can count on weeks being there: an empty choice and missing settings both give
    // DomainePlein.
    return affichees.EstVide() ? DomainePlein : affichees;
}

bool TMondeExportProgramme::AvecSemainesCalendaires() const
{
    const TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(&FBase);
    return parametres && parametres->AfficherSemainesCalendaires();
}

void TMondeExportProgramme::LierCalendriers(TSXSkinObjetDomaine& APanneau, bool ALier)
{
    // Without calendars no panel can have been linked by this world, so there is nothing to unlink
    // either.
    if (!FCalendriers)
        return;
    if (ALier)
        LierCalendriersObjetDomaine(APanneau, FBase, *FCalendriers);
    else
        DelierCalendriersObjetDomaine(APanneau);
}

bool TMondeExportProgramme::EditerCalendriers()
{
    // The form's outcome is not looked at: the answer is true whatever the user did in it.
    AfficherParametresCalendrier();
    return true;
}

// The answer tells whether the dialog was opened, not whether anything was exchanged: for the text
// dialogs a cancelled form still gives true. False comes from a kind not handled here or from a
// text import without the user's settings; the four kinds with their own opener return its answer.
bool OuvrirDialogueEchangeProgramme(TBaseXiOV& ABase, TypeDialogueEchange ADialogue)
{
    if (ADialogue == TypeDialogueEchange::ImportLDAP)
        return OuvrirImportLDAPProgramme(ABase);
    if (ADialogue == TypeDialogueEchange::ImportSQL)
        return OuvrirImportSQLProgramme(ABase);
    if (ADialogue == TypeDialogueEchange::ExporteStarSA)
        return OuvrirExportVIZProgramme(ABase);
    if (ADialogue == TypeDialogueEchange::ExportLumerelManuel)
        return OuvrirExportManuelLumerelProgramme(ABase);
    // ImportTexteAuto sets both flags. Its branch must therefore stay ahead of the general import
    // one, which would open the ordinary import form for it.
    const bool automatique =
        ADialogue == TypeDialogueEchange::ExportTexteAuto || ADialogue == TypeDialogueEchange::ImportTexteAuto;
    const bool import = ADialogue == TypeDialogueEchange::ImportTexteFichier ||
                        ADialogue == TypeDialogueEchange::ImportTextePressePapier ||
                        ADialogue == TypeDialogueEchange::ImportTexteAuto;
    // Unknown kinds stop here, so what reaches the end of the function can only be the export to a
    // file or to the clipboard.
    if (!import && !automatique && ADialogue != TypeDialogueEchange::ExportTexteFichier &&
        ADialogue != TypeDialogueEchange::ExportTextePressePapier)
        return false;
    TBaseXiOV* base = &ABase;
    // The settings of the scheduled exports (the courses first) or imports (the teachers first).
    if (ADialogue == TypeDialogueEchange::ExportTexteAuto) {
        // The world and the settings are declared before the form that receives them, so they are
        // destroyed after it.
        TMondeExportProgramme monde(*base);
        TMondeExportAutoProgramme reglages(*base);
        TFicheNewExport fiche(monde, reglages);
        (void)fiche.Executer();
        return true;
    }
    if (ADialogue == TypeDialogueEchange::ImportTexteAuto) {
        TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(&ABase);
        // The import world takes the settings by reference, so they are checked before it is
        // built; the export world looks them up itself and opens without them.
        if (!parametres)
            return false;
        TMondeImportProgramme monde(*base, *parametres);
        TMondeImportAutoProgramme reglages(*base);
        TFicheNewImport fiche(monde, reglages);
        // The form is set up once it has its world and settings, and before it runs; called after
        // Executer, this would come when the user has already finished.
        fiche.InitialiseSelonMode();
        (void)fiche.Executer();
        return true;
    }
    if (import) {
        TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(&ABase);
        if (!parametres)
            return false;
        TMondeImportProgramme monde(*base, *parametres);
        OuvrirFicheImport(monde, ADialogue == TypeDialogueEchange::ImportTextePressePapier);
        return true;
    }
    TMondeExportProgramme monde(*base);
    // The flag separates the two kinds left: true for the clipboard, false for a file.
    OuvrirFicheExport(monde, ADialogue == TypeDialogueEchange::ExportTextePressePapier);
    return true;
}

} // namespace orv
