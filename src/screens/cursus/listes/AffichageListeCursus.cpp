#include "screens/cursus/listes/AffichageListeCursus.h"

#include "data/basexi/ListeNetBases.h"
#include "domain/cursus/GenreApport.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/matieres/Famille.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "platform/rtl/Format.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "rules/ressources/SectionsVisibiliteElements.h"
#include "rules/ressources/SousFamilles.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/textes/RecherchesCursus.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesAdministreUtilisateur.h"
#include "timetable/requetes/RequetesCursus.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/SousFamille.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "values/temps/CustomTime.h"

#include <QRegularExpression>

#include <algorithm>

namespace orv {

namespace {

using Col = TypeColonneCursus;

int32_t ComparerEntiersCursus(int64_t A, int64_t B) { return A < B ? -1 : (A > B ? 1 : 0); }

// The typed duration of the type-ahead, a clock time ("1:30", "1h30", "2"), in minutes; false
// when it is not one.
bool LireDureeTapee(const QString& AChaine, int32_t& AMinutes)
{
    static const QRegularExpression forme(QStringLiteral("^\\s*(\\d{1,5})\\s*(?:[:hH]\\s*(\\d{0,2}))?\\s*$"));
    const QRegularExpressionMatch m = forme.match(AChaine);
    if (!m.hasMatch())
        return false;
    AMinutes = m.captured(1).toInt() * 60 + (m.captured(2).isEmpty() ? 0 : m.captured(2).toInt());
    return true;
}

} // namespace

void CompleterContexteAffichageListeCursus(TContexteAffichageListeCursus& C)
{
    TBaseXiOV& base = C.Cursus.Base;
    if (!C.NumeroFamilleDIdent)
        C.NumeroFamilleDIdent = [&base](uint32_t AIdent) -> uint32_t {
            if (AIdent == 0)
                return 0;
            return base.XiFamille()->IdentEnNumero(AIdent);
        };
    if (!C.SousFamillesDuCursus)
        C.SousFamillesDuCursus = [&base](uint32_t AFamille, uint32_t ACursus) {
            if (AFamille == 0)
                return std::vector<uint32_t>{};
            std::vector<uint32_t> s = base.XiRelationFamille()->NumerosSousFamillesDeFamilleDElementNumeroEtGenre(
                AFamille, ACursus, TypeGenreFamilles::GF_Cursus);
            std::sort(s.begin(), s.end());
            s.erase(std::unique(s.begin(), s.end()), s.end());
            return s;
        };
    if (!C.NomSousFamille)
        C.NomSousFamille = [&base](uint32_t ASousFamille) {
            TypeSousFamille s;
            return ASousFamille != 0 && base.XiSousFamille()->TryGet(ASousFamille, s) ? s.Nom : QString();
        };
    if (!C.TexteSousFamilles)
        C.TexteSousFamilles = [&base](uint32_t ARang, uint32_t ACursus) {
            return TexteSousFamillesDeRessource(base, ARang, ACursus, TypeGenreFamilles::GF_Cursus, false);
        };
    if (!C.CursusVisible)
        C.CursusVisible = [&base](uint32_t ACursus) {
            auto* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(base);
            const TVisibiliteElements* v = net ? TableVisibiliteElements(*net, TypeElementVisible::Cursus) : nullptr;
            return v != nullptr && v->EstVisible(ACursus);
        };
    if (!C.CopieUtilisateurExiste)
        C.CopieUtilisateurExiste = [&base](uint32_t ACopie) {
            return base.RequetesAdministreUtilisateur()->CopieUtilisateurExisteDansTableUtilisateur(ACopie);
        };
    if (!C.CopieGroupeExiste)
        C.CopieGroupeExiste = [&base](uint32_t ACopie) {
            return base.RequetesAdministreUtilisateur()->CopieGroupeUtilisateurExisteDansTableUtilisateur(ACopie);
        };
}

TAffichageListeCursus::TAffichageListeCursus(TypeColonneCursus AColTri, const TEnsembleColonnesLignes& AColCursusVisibles,
                                             const TContexteAffichageListeCursus& AContexte)
    : TMere(AColTri, AColCursusVisibles, int32_t(Col::ColCursusVisible) + 1), FContexte(AContexte)
{
    RubriquesDeployees = FContexte.Rubriques;
    RubriqueEstDeployee = FContexte.RubriqueDeployee;
}

void TAffichageListeCursus::Initialiser(uint32_t AIdentFamillePourCumul, uint32_t ARangFamilleCourante,
                                        bool AAfficherParCumul, bool AAvecNonExtrait)
{
    FRangFamilleCourante = ARangFamilleCourante;
    const uint32_t famille = FContexte.NumeroFamilleDIdent ? FContexte.NumeroFamilleDIdent(AIdentFamillePourCumul) : 0;
    InitialiserRubriques(famille, AAfficherParCumul, AAvecNonExtrait);
}

void TAffichageListeCursus::Initialiser(const std::vector<uint32_t>& ANumerosCursus, uint32_t AIdentFamillePourCumul,
                                        uint32_t ARangFamilleCourante, bool AAfficherParCumul)
{
    FRangFamilleCourante = ARangFamilleCourante;
    const uint32_t famille = FContexte.NumeroFamilleDIdent ? FContexte.NumeroFamilleDIdent(AIdentFamillePourCumul) : 0;
    InitialiserRubriques(ANumerosCursus, famille, AAfficherParCumul);
}

std::vector<uint32_t> TAffichageListeCursus::NumerosArticlesMetier(bool AExtraits)
{
    return ListerCursusSelonFiltre(FContexte.Cursus, AExtraits ? 0 : 1);
}

bool TAffichageListeCursus::ArticleExiste(uint32_t ANumero)
{
    return ANumero != 0 && FContexte.Cursus.Base.XiCursus()->Existe(ANumero);
}

bool TAffichageListeCursus::ArticleQualifie(uint32_t ANumero)
{
    return ArticleExiste(ANumero) && CursusEstVisibleSelonFiltrage(FContexte.Cursus, ANumero)
           && (AvecNonExtrait() || FContexte.Cursus.Parametres.EstExtrait(TypeEnsembleExtraits::Cursus, ANumero));
}

bool TAffichageListeCursus::InitialiserLigne(uint32_t ANumero, T& ALigne)
{
    if (!FContexte.Cursus.Base.XiCursus()->TryGet(ANumero, ALigne.Cursus))
        return false;
    ALigne.Numero = ANumero;
    ALigne.CleLibelle = CleTriTexte(ALigne.Cursus.Libelle);
    ALigne.CleCode = CleTriTexte(ALigne.Cursus.Code);
    return true;
}

void TAffichageListeCursus::InitialiserValeurNecessairePourColTri(T& ALigne, TypeColonneCursus AColonne)
{
    CalculerColonne(ALigne, AColonne, false);
    switch (AColonne) {
    case Col::ColCursusFamille:
        ALigne.CleTri = CleTriTexte(ALigne.Rubriques);
        ALigne.CleTriVide = ALigne.Rubriques.isEmpty();
        break;
    case Col::ColCursusPromotions:
        ALigne.CleTri = CleTriTexte(ALigne.PromotionsDuCursus);
        break;
    case Col::ColCursusProprietaire:
        ALigne.CleTri = CleTriTexte(ALigne.NomProprietaire);
        break;
    case Col::ColCursusProfil:
        ALigne.CleTri = CleTriTexte(ALigne.ProfilUtilisateur);
        break;
    default:
        break;
    }
}

void TAffichageListeCursus::InitialiserValeursNecessairesPourAffichage(T& ALigne, TypeColonneCursus AColonne)
{
    CalculerColonne(ALigne, AColonne, true);
}

void TAffichageListeCursus::InitialiserValeursCommunesPourAffichage(T& ALigne)
{
    // The record read again: the cursus may have changed since the row was made.
    TypeCursus cursus;
    if (ALigne.Numero != 0 && FContexte.Cursus.Base.XiCursus()->TryGet(ALigne.Numero, cursus))
        ALigne.Cursus = cursus;
}

void TAffichageListeCursus::CalculerColonne(T& L, TypeColonneCursus AColonne, bool APourAffichage)
{
    TBaseXiOV& base = FContexte.Cursus.Base;
    if (L.FNiveauCumul == NiveauEnteteRubrique || !base.XiCursus()->Existe(L.Numero))
        return;
    switch (AColonne) {
    case Col::ColCursusLibelle:
        if (APourAffichage)
            L.AvecCouleur =
                NombreModulesDuCursus(base, L.Numero) == 0
                && base.XiMatiereCursus()->NombreMatiereCursusDeLElementDuGenre(L.Numero, TypeGenreApport::ApportCursus)
                       == 0;
        break;
    case Col::ColCursusFamille:
        L.Rubriques = FContexte.TexteSousFamilles ? FContexte.TexteSousFamilles(FRangFamilleCourante, L.Numero) : QString();
        break;
    case Col::ColCursusDuree:
        L.Duree = base.RequetesCursus()->DureeTotaleCursus(L.Numero);
        if (APourAffichage)
            L.DureeEnString = TCustomTime::MinuteToString(TCustomTime::CentihourToMinute(L.Duree));
        break;
    case Col::ColCursusPromotions:
        L.PromotionsDuCursus = TStrCursus(FContexte.Cursus).StrPromotionsUtilisantLeCursus(L.Numero);
        break;
    case Col::ColCursusProprietaire: {
        TypeCopieUtilisateur copie;
        L.NomProprietaire = L.Cursus.Proprietaire != 0 && base.XiCopieUtilisateur()->TryGet(L.Cursus.Proprietaire, copie)
                                ? copie.Nom
                                : QString();
        break;
    }
    case Col::ColCursusProfil:
        L.ProfilUtilisateur = TStrCursus(FContexte.Cursus).StrProfilUtilisateurDeCursusNumero(L.Numero);
        break;
    case Col::ColCursusVisible:
        L.Visible = FContexte.CursusVisible && FContexte.CursusVisible(L.Numero);
        break;
    default:
        break;
    }
}

int32_t TAffichageListeCursus::CompareIndexTriSelonColonne(const T& A, const T& B, TypeColonneCursus AColonne) const
{
    switch (AColonne) {
    case Col::ColCursusCode:
        return ComparerClesTri(A.CleCode, B.CleCode);
    case Col::ColCursusLibelle:
        return ComparerClesTri(A.CleLibelle, B.CleLibelle);
    case Col::ColCursusFamille:
        // The cursus of no sub-family after the others.
        if (A.CleTriVide != B.CleTriVide)
            return A.CleTriVide ? 1 : -1;
        return A.CleTriVide ? 0 : ComparerClesTri(A.CleTri, B.CleTri);
    case Col::ColCursusDuree:
        return ComparerEntiersCursus(A.Duree, B.Duree);
    case Col::ColCursusPromotions:
    case Col::ColCursusProprietaire:
    case Col::ColCursusProfil:
        return ComparerClesTri(A.CleTri, B.CleTri);
    case Col::ColCursusVisible:
        return ComparerEntiersCursus(A.Visible ? 1 : 0, B.Visible ? 1 : 0);
    default:
        return 0;
    }
}

int32_t TAffichageListeCursus::CompareChaineFixe(const T& A, const T& B) const
{
    if (const int32_t c = ComparerClesTri(A.CleLibelle, B.CleLibelle); c != 0)
        return c;
    return ComparerClesTri(A.CleCode, B.CleCode);
}

bool TAffichageListeCursus::ColonneDeNom(const QString& ANom, TypeColonneCursus& AColonne) const
{
    for (int32_t c = int32_t(Col::ColCursusCode); c <= int32_t(Col::ColCursusVisible); ++c)
        if (ANom == QLatin1String(NomColonneCursus(Col(c)))) {
            AColonne = Col(c);
            return true;
        }
    return false;
}

QString TAffichageListeCursus::TexteColonne(const T& L, TypeColonneCursus AColonne) const
{
    switch (AColonne) {
    case Col::ColCursusCode:
        return L.Cursus.Code;
    case Col::ColCursusLibelle:
        return L.Cursus.Libelle;
    case Col::ColCursusFamille:
        return L.Rubriques;
    case Col::ColCursusDuree:
        return L.DureeEnString;
    case Col::ColCursusPromotions:
        return L.PromotionsDuCursus;
    case Col::ColCursusProprietaire:
        return L.NomProprietaire;
    case Col::ColCursusProfil:
        return L.ProfilUtilisateur;
    default:
        return {};
    }
}

bool TAffichageListeCursus::MasqueRecherche(const QString& AChaine, TypeColonneCursus AColonne, T& AMasque) const
{
    switch (AColonne) {
    case Col::ColCursusCode:
        AMasque.CleCode = CleTriTexte(AChaine);
        return true;
    case Col::ColCursusLibelle:
        AMasque.CleLibelle = CleTriTexte(AChaine);
        return true;
    case Col::ColCursusFamille:
    case Col::ColCursusPromotions:
        AMasque.CleTri = CleTriTexte(AChaine);
        AMasque.CleTriVide = false;
        return true;
    case Col::ColCursusDuree: {
        int32_t minutes = 0;
        if (!LireDureeTapee(AChaine, minutes))
            return false;
        AMasque.Duree = TCustomTime::MinuteToCentihour(minutes);
        return true;
    }
    default:
        return false;
    }
}

std::vector<uint32_t> TAffichageListeCursus::RubriquesDeElement(uint32_t ANumero)
{
    return FContexte.SousFamillesDuCursus ? FContexte.SousFamillesDuCursus(NumeroFamillePourCumul(), ANumero)
                                          : std::vector<uint32_t>{};
}

QString TAffichageListeCursus::TitreRubrique(uint32_t ARubrique)
{
    const QString nom = ARubrique != 0 && FContexte.NomSousFamille ? FContexte.NomSousFamille(ARubrique) : QString();
    return nom.isEmpty() ? Txt_(u"SupConstSans_rubrique2") : nom;
}

QString TAffichageListeCursus::GetHint(const QString& ANomColonne, uint32_t ALigne, bool& ATjsAfficher)
{
    TypeColonneCursus colonne{};
    T ligne;
    if (!ColonneDeNom(ANomColonne, colonne) || !GetElementDeRang(ALigne, true, ligne)
        || ligne.FNiveauCumul == NiveauEnteteRubrique)
        return {};
    TBaseXiOV& base = FContexte.Cursus.Base;
    switch (colonne) {
    case Col::ColCursusCode:
    case Col::ColCursusLibelle:
    case Col::ColCursusDuree:
    case Col::ColCursusFamille:
    case Col::ColCursusPromotions:
        return TexteColonne(ligne, colonne);
    case Col::ColCursusProprietaire:
        if (ligne.Cursus.Proprietaire == 0)
            return {};
        if (FContexte.CopieUtilisateurExiste && FContexte.CopieUtilisateurExiste(ligne.Cursus.Proprietaire))
            return ligne.NomProprietaire;
        ATjsAfficher = true;
        return Format(Txt_(u"SupConstUtilisateurOuProfilPasUtilisateurReseau"), {ligne.NomProprietaire});
    case Col::ColCursusProfil: {
        if (ligne.ProfilUtilisateur.isEmpty())
            return {};
        TypeCopieUtilisateur copie;
        const uint32_t groupe = base.XiCopieUtilisateur()->TryGet(ligne.Cursus.Proprietaire, copie) ? copie.NoCopieGroupe : 0;
        if (FContexte.CopieGroupeExiste && FContexte.CopieGroupeExiste(groupe))
            return ligne.ProfilUtilisateur;
        ATjsAfficher = true;
        return Format(Txt_(u"SupConstUtilisateurOuProfilPasUtilisateurReseau"), {ligne.ProfilUtilisateur});
    }
    default:
        return {};
    }
}

} // namespace orv
