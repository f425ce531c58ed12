/*
 * Handles each line completely inside ValiderTuple: Diplome settles the promotion or part, a local
 * lambda settles the subject and then the personalised subject, and the resource service writes
 * the link between them. Records are created as the line is read, so those made before a later
 * refusal are not undone here. EstDonne decides throughout whether a column counts, and it relies
 * on the correspondence that ValiderTuple stores first.
 */
#include "exchange/genres/matieresperso/ImportMatierePerso.h"

#include "data/acces/ServiceRessource.h"
#include "domain/ressources/Ressource.h"
#include "exchange/champs/ChampImportString.h"
#include "exchange/genres/matieresperso/Messages.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/ov/base/ClesRapportOV.h"
#include "exchange/ov/base/Messages.h"
#include "exchange/ov/champs/ChampImportDiplomeOV.h"
#include "exchange/ov/recherche/RechercheDiplomes.h"
#include "exchange/ov/recherche/RechercheMatieres.h"
#include "exchange/ov/recherche/ReponseRecherche.h"
#include "exchange/ov/recherche/RessourcesParIdentifiant.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/StatutException.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourceMatiere.h"

namespace orv {

ORV_META_CLASSE_DEFINIE(TImportMatierePerso, TImportOV)

namespace {

// Turns a service call that returns nothing into a status the caller can test. Success is produced
// only after AAppel has returned normally, so the report counts nothing for a call that did not
// finish.
template <class F>
TStatut Appeler(F&& AAppel)
{
    return StatutDeAppel(MsgEchecSansRaison(), [&] {
        AAppel();
        return TStatut::Succes();
    });
}

} // namespace

TImportMatierePerso::TImportMatierePerso() = default;

TImportMatierePerso::~TImportMatierePerso() = default;

void TImportMatierePerso::DeclarerChamps()
{
    TImportOV::DeclarerChamps();
    // The raw pointer is noted before the field is returned to its composite. Moving the owner
    // does not move the field, so the member stays valid as long as the composite keeps it.
    const auto texte = [](TChampImportString*& AChamp, const char* ANom, int32_t ALongueur) {
        Possede<TChampImportString> c = Creer<TChampImportString>(QString::fromLatin1(ANom), false, ALongueur);
        AChamp = c.get();
        return c;
    };
    const auto diplome = [](TChampImportDiplomeOV*& AChamp, const char* ANom, int32_t ALongueur) {
        Possede<TChampImportDiplomeOV> c = Creer<TChampImportDiplomeOV>(QString::fromLatin1(ANom), false, ALongueur);
        AChamp = c.get();
        return c;
    };
    // The identifier and the label form an inner group, which the code joins in the outer one. The
    // promotion's fields below are nested in the same way.
    AjouterChamp(TChampImportExport::CreateComposite(
        QStringLiteral("MAT"),
        ListeChamps(TChampImportExport::CreateComposite(
                        QStringLiteral("MATIDNOM"), ListeChamps(texte(FIdMat, "MATID_EXT", 80), texte(FNomMat, "MATLIBELLE", 30)), true),
                    texte(FCodeMat, "MATCODE", 16)),
        true));
    AjouterChamp(TChampImportExport::CreateComposite(
        QStringLiteral("CLA"),
        ListeChamps(TChampImportExport::CreateComposite(QStringLiteral("CLAIDNOM"),
                                                        ListeChamps(texte(FIdClasse, "CLAID_EXT", 80), diplome(FNomClasse, "CLANOM", 30)),
                                                        true),
                    diplome(FCodeClasse, "CLACODE", 16)),
        true));
    FMatPerso = AjouterChampType(Creer<TChampImportString>(QStringLiteral("LIBELLE"), false, 30));
}

// Nothing is left to transfer at the end, because ValiderTuple has already written each line to
// the base.
void TImportMatierePerso::ValiderEtTransfererImport(TCorrespondanceImport&, const TypeHandlerImportExport&) {}

bool TImportMatierePerso::EstDonne(const TChampImport* AChamp) const
{
    // A column that is not mapped and a mapped column with no value are treated alike. Before
    // ValiderTuple has stored a correspondence, every field counts as not given.
    return AChamp != nullptr && FCorrespondance != nullptr && FCorrespondance->ConcerneChamp(AChamp) &&
           AChamp->ValeurEstRenseignee();
}

uint32_t TImportMatierePerso::Diplome()
{
    const QString identifiant = EstDonne(FIdClasse) ? FIdClasse->Val().trimmed() : QString();
    const bool avecNom = EstDonne(FNomClasse);
    const bool avecCode = EstDonne(FCodeClasse);
    if (!identifiant.isEmpty()) {
        TypeRessource r;
        // An identifier that is not found does not refuse the line by itself: the search goes on
        // below with the name, if there is one.
        if (const uint32_t n = TrouverDiplomeParIdentifiant(Base(), identifiant, &r); n != 0) {
            if (!avecNom)
                return n;
            // The name may carry both a promotion and a part, so the text compared is the one for
            // the level of the record found.
            const bool partie = r.Genre == TypeGenreRessource::TD || r.Genre == TypeGenreRessource::Option;
            const QString nom = partie ? FNomClasse->Partie() : FNomClasse->Diplome();
            const QString code = avecCode ? (partie ? FCodeClasse->Partie() : FCodeClasse->Diplome()) : QString();
            // One agreement is enough; the line is turned down only when name and code both
            // differ. For a record named P with code C1, a line with Q and C1 is accepted, while Q
            // and C2 gives 0. The comparison is exact, case included.
            return r.Nom != nom && r.Code != code ? 0 : n;
        }
    }
    // A code alone neither finds nor creates a promotion; the name is required once the identifier
    // has not settled it.
    if (!avecNom)
        return 0;
    const TypeReponseDiplome r = TrouverOuCreerDiplome(Contexte(), FNomClasse->Genre(), FNomClasse->Diplome(),
                                                       avecCode ? FCodeClasse->Diplome() : QString(), FNomClasse->Partition(),
                                                       FNomClasse->Partie(), avecCode ? FCodeClasse->Partie() : QString());
    // At most one creation is counted, at the highest level: a new promotion that brings a new
    // partition and part counts as one promotion.
    if (r.Promotion.Cree)
        CompterCreation(cles_rapport::Diplome, true);
    else if (r.Partition.Cree)
        CompterCreation(cles_rapport::Partition, true);
    else if (r.Partie.Cree)
        CompterCreation(FNomClasse->Genre() == TypeGenreRessource::TD ? cles_rapport::TD : cles_rapport::Option, true);
    return r.Numero;
}

bool TImportMatierePerso::ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport& ACorrespondance,
                                       const TypeHandlerImportExport& AHandlerErreur)
{
    // The searches below may create records, so a simulation must leave before the first of them;
    // it accepts the line without looking at it.
    if (EnSimulation())
        return true;
    FCorrespondance = &ACorrespondance;
    const uint32_t ressource = Diplome();
    if (ressource == 0)
        return RefuserLigne(CodeImportMatierePersoPromotion, QString(), ANumeroLigne, AHandlerErreur);
    // Serves for both the subject and the personalised one. It reports the refusal itself before
    // returning 0, so the callers only return false and the line is not reported twice.
    const auto matiere = [&](const QString& ALibelle, const QString& ACode, const QString& AIdentifiant) {
        const TypeReponseRecherche m = TrouverOuCreerMatiereParIdentifiant(Contexte(), ALibelle, ACode, AIdentifiant);
        CompterCreation(cles_rapport::Matiere, m.Cree);
        // The subject kind's message, and the service's reason when it gave one.
        if (m.Numero == 0)
            (void)RefuserLigne(CodeImportMatierePersoMatiere,
                               Format(LoadResString(SupImportExportTableOV_RS_CodeMatiereIntrouvable), {AIdentifiant, ALibelle}) +
                                   (m.Statut ? QString() : QStringLiteral(" : ") + m.Statut.Message()),
                               ANumeroLigne, AHandlerErreur);
        return m.Numero;
    };
    const uint32_t m = matiere(EstDonne(FNomMat) ? FNomMat->Val().trimmed() : QString(),
                               EstDonne(FCodeMat) ? FCodeMat->Val().trimmed() : QString(),
                               EstDonne(FIdMat) ? FIdMat->Val().trimmed() : QString());
    if (m == 0)
        return false;
    // By now the promotion and the subject have been found or created, and they stay even though
    // no personalisation follows.
    if (!EstDonne(FMatPerso))
        return true;
    const uint32_t perso = matiere(FMatPerso->Val().trimmed(), QString(), QString());
    if (perso == 0)
        return false;

    // The personalisation: changed on the relation there is, else the subject given with it;
    // a refusal of the service leaves the line taken.
    TBaseXiOV& b = Base();
    IPtr<IServiceRessource> service = DonnerServiceRessource(b.ListeProxies());
    const TypeGenreRessource genre = b.XiRessource()->GenreRessourceNumero(ressource);
    TypeRelationRessourceMatiere relation;
    const uint32_t n = b.XiRelationRessourceMatiere()->NumeroArticleDeGenreRessourceEtMatiere(genre, ressource, m);
    if (n != 0 && b.XiRelationRessourceMatiere()->TryGet(n, relation)) {
        // When the relation already points to this subject, the service is not called and nothing
        // is counted.
        if (relation.NumeroMatierePerso != perso &&
            Appeler([&] { service->ModifierMatierePerso(ressource, m, perso, false); }))
            AjouterModificationEntite(cles_rapport::MatierePerso, true);
    } else {
        uint32_t cree = 0;
        if (Appeler([&] { service->AjouterMatiere(ressource, m, uint8_t(genre), cree, perso); }))
            AjouterCreationEntite(cles_rapport::MatierePerso, true);
    }
    return true;
}

} // namespace orv
