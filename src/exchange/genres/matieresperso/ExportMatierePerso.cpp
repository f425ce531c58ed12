/*
 * Writes one row for each promotion or part and each subject joined by at least one qualifying
 * course. InitialiserExport calls Construire on the first run only, then puts the cursor FCptData
 * back to the start, and ProchainTupleExport moves that cursor and fills the fields that
 * DeclarerChamps created. The rows hold record numbers alone, so labels and codes are read from
 * the base when a row is written, not when the list is built.
 */
#include "exchange/genres/matieresperso/ExportMatierePerso.h"

#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "exchange/champs/ChampExportString.h"
#include "exchange/genres/matieresperso/Messages.h"
#include "exchange/ov/champs/ChampExportDiplomeOV.h"
#include "platform/rtl/Locale.h"
#include "runtime/application/Progression.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/tables/RelationRessourceMatiere.h"

#include <algorithm>

namespace orv {

ORV_META_CLASSE_DEFINIE(TExportMatierePerso, TExportOV)

TExportMatierePerso::TExportMatierePerso() = default;

TExportMatierePerso::~TExportMatierePerso() = default;

void TExportMatierePerso::DeclarerChamps()
{
    TExportOV::DeclarerChamps();
    // The field's class is deduced from the member pointer passed in, so one lambda creates both
    // plain text and promotion fields. Ownership goes to AjouterChampType; the member keeps only a
    // raw pointer for filling the rows.
    const auto champ = [this]<class T>(T*& AChamp, const char* ANom, const TResourceString& AColonne) {
        AChamp = AjouterChampType(Creer<T>(QString::fromLatin1(ANom), LoadResString(AColonne), false));
    };
    champ(FNumero, "NUMERO", GenresMatieresPerso_RS_ColNUMERO);
    champ(FIdClasse, "CLAID_EXT", GenresMatieresPerso_RS_ColCLAIDEXT);
    champ(FCodeClasse, "CLACODE", GenresMatieresPerso_RS_ColCLACODE);
    champ(FNomClasse, "CLANOM", GenresMatieresPerso_RS_ColCLANOM);
    champ(FIdMat, "MATID_EXT", GenresMatieresPerso_RS_ColMATIDEXT);
    champ(FCodeMat, "MATCODE", GenresMatieresPerso_RS_ColMATCODE);
    champ(FNomMat, "MATLIBELLE", GenresMatieresPerso_RS_ColMATLIBELLE);
    champ(FMatPerso, "LIBELLE", GenresMatieresPerso_RS_ColLIBELLE);
}

void TExportMatierePerso::Construire()
{
    TBaseXiOV& b = Base();
    // The resources: in an unattended run, or with none handed in, every named promotion, each
    // followed by its parts; otherwise the promotions and parts handed in, as they stand.
    std::vector<uint32_t> ressources;
    // Absent and empty differ here: with no list handed in every promotion is taken, while an
    // empty list gives an export without rows. Numbers missing from the base are dropped and a
    // repeated one keeps its first place, so 7, 3, 7 becomes 7, 3.
    if (FPromotions && !SurExportAutomatique()) {
        for (const uint32_t p : *FPromotions)
            if (b.XiRessource()->Existe(p) && std::find(ressources.begin(), ressources.end(), p) == ressources.end())
                ressources.push_back(p);
    } else {
        TypeRessource masque;
        masque.Genre = TypeGenreRessource::Classe;
        for (const uint32_t p : b.XiRessource()->FIndexParGenreEtNomEtPrenomEtCode->TrouverNumeros(masque, 1)) {
            TypeRessource r;
            // A promotion skipped here, for want of a readable record or a name, takes its parts
            // with it, since they are listed only after this test.
            if (!b.XiRessource()->TryGet(p, r) || r.Genre != TypeGenreRessource::Classe || r.Nom.isEmpty())
                continue;
            ressources.push_back(p);
            for (const uint32_t n : b.RequetesRessources()->ListePartiesDeRessourceNumero(p, false))
                if (n != p && std::find(ressources.begin(), ressources.end(), n) == ressources.end())
                    ressources.push_back(n);
        }
    }
    // The subjects by label, then code; the empty one and the invisible ones left out.
    std::vector<std::pair<uint32_t, TypeMatiere>> matieres;
    for (const uint32_t m : b.XiMatiere()->NumerosArticles()) {
        TypeMatiere a;
        if (b.XiMatiere()->TryGet(m, a) && !a.Libelle.isEmpty() && (!FMatiereVisible || FMatiereVisible(m)))
            matieres.emplace_back(m, a);
    }
    // CompareTextFr orders the labels and the code decides only between equal ones. Subjects equal
    // on both keep the order of the table, because the sort is stable.
    std::stable_sort(matieres.begin(), matieres.end(), [](const auto& A, const auto& B) {
        const int libelle = CompareTextFr(A.second.Libelle, B.second.Libelle);
        return libelle != 0 ? libelle < 0 : CompareTextFr(A.second.CodeMatiere, B.second.CodeMatiere) < 0;
    });
    // This nesting fixes the order of the file: all the subjects of the first resource, then those
    // of the next. The search stops at the first matching course, so several courses of one
    // subject still give a single row.
    for (const uint32_t r : ressources) {
        const TypeGenreRessource genre = b.XiRessource()->GenreRessourceNumero(r);
        for (const auto& [m, matiere] : matieres) {
            bool suit = false;
            for (const uint32_t c : b.XiCours()->NumerosArticlesDeMatiereNumero(m)) {
                TypeCours cours;
                // A course that is not simple counts only when all its siblings or children share
                // the same subject; otherwise it is passed over as if it did not exist.
                if (!b.XiCours()->TryGet(c, cours) ||
                    (cours.ParenteCours != TypeParenteCours::CoursSimple && !b.RequetesCours()->TousLesFreresOuFilsDuCoursNumeroOntLaMemeMatiere(c)))
                    continue;
                for (const uint32_t rc : b.XiRelationCours()->NumerosArticlesDeCoursNumero(c)) {
                    TypeRelationCours relation;
                    // The match is on the resource itself: a course attached to a part alone gives
                    // no row to its promotion, nor the reverse.
                    if (b.XiRelationCours()->TryGet(rc, relation) && relation.NumeroRessource == r) {
                        suit = true;
                        break;
                    }
                }
                if (suit)
                    break;
            }
            if (suit)
                FListeRessources.push_back({r, m, b.XiRelationRessourceMatiere()->NumeroArticleDeGenreRessourceEtMatiere(genre, r, m)});
        }
    }
}

void TExportMatierePerso::InitialiserExport(TCibleExport&)
{
    // Restarting the cursor lets the same object be exported again from row 1. The list is kept,
    // so promotions or a visibility set after the first run change nothing.
    FCptData = 0;
    if (!FConstruite) {
        FConstruite = true;
        ExecuterSousPatience(FPatience, LoadResString(GenresMatieresPerso_RS_Recherche), [this] { Construire(); });
    }
    if (FProgression) {
        // The maximum is the number of rows, known only once Construire has run.
        FProgression->SetValeurMax(uint32_t(FListeRessources.size()));
        FProgression->SetValeur(0);
    }
}

bool TExportMatierePerso::ProchainTupleExport(TCibleExport&, TCorrespondanceExport&)
{
    // The cursor is raised before it is tested, so it is also the 1-based row number. With two
    // rows, calls 1 and 2 read indexes 0 and 1, and call 3 returns false.
    ++FCptData;
    if (FCptData > int32_t(FListeRessources.size()))
        return false;
    const TExpMatPerso& ligne = FListeRessources[size_t(FCptData - 1)];
    FNumero->SetVal(QString::number(FCptData));
    // The fields live on from row to row; without this clearing, a subject with no personalised
    // label would show the label of the row before. The casts give the braced list a single
    // element type.
    for (TChampExportString* c : {FIdClasse, static_cast<TChampExportString*>(FCodeClasse),
                                  static_cast<TChampExportString*>(FNomClasse), FIdMat, FCodeMat, FNomMat, FMatPerso})
        c->SetVal(QString());
    TBaseXiOV& b = Base();
    TypeRessource r;
    TypeMatiere m;
    if (b.XiRessource()->TryGet(ligne.NumeroRessource, r) && b.XiMatiere()->TryGet(ligne.NumeroMatiere, m)) {
        FIdClasse->SetVal(r.Identifiant);
        FCodeClasse->SetCodeDiplome(b, ligne.NumeroRessource);
        FNomClasse->SetNomDiplome(b, ligne.NumeroRessource);
        FIdMat->SetVal(m.Identifiant);
        FCodeMat->SetVal(m.CodeMatiere);
        FNomMat->SetVal(m.Libelle);
    }
    TypeRelationRessourceMatiere relation;
    TypeMatiere perso;
    if (ligne.NumeroRelResMat != 0 && b.XiRelationRessourceMatiere()->TryGet(ligne.NumeroRelResMat, relation) &&
        relation.NumeroMatierePerso != 0 && b.XiMatiere()->TryGet(relation.NumeroMatierePerso, perso))
        FMatPerso->SetVal(perso.Libelle);
    if (FProgression)
        FProgression->SetValeur(uint32_t(FCptData));
    return true;
}

} // namespace orv
