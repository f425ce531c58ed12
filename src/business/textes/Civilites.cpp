/*
 * Turns the numbers that persons hold for civilities, countries and admission modalities into
 * texts, and tells whether such an entry is still in use. The current forms read the article under
 * the table's cursor; the numbered forms copy the record with TryGet and leave the cursor alone.
 * The student texts rely on the numbered forms. Only the walk of teachers and the access by label
 * move a cursor.
 */
#include "business/textes/Civilites.h"

#include "business/parcours/GardeCurseur.h"
#include "runtime/traduction/Dictionnaire.h"
#include "domain/eleves/Eleve.h"
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/ModaliteAdmission.h"
#include "domain/referentiel/Pays.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesPays.h"

namespace orv {

namespace {

QString TexteDePartition(const TypePartition& APartition)
{
    return APartition.Nom.isEmpty() ? Txt_(u"SupConstPartitions1") : APartition.Nom;
}

QString TexteDeCiviliteDeRessource(TBaseXiOV& ABase, const TypeRessource& ARessource)
{
    // The genre is tested before any look-up, so the number held by another kind of resource never
    // reaches the civility table.
    if (ARessource.Genre != TypeGenreRessource::Professeur)
        return QString();
    QString t;
    NomCivilite(ABase, ARessource.NumeroCivilite, t);
    return t;
}

// The tests run in turn and the first that finds a use ends the search: the civility table's own
// refusal, then the teachers, then the students.
bool CiviliteEnUsage(TBaseXiOV& ABase, uint32_t ACivilite)
{
    if (!ABase.XiCivilite()->EstSupprimable(ACivilite))
        return true;
    TypeRessource masque;
    masque.Genre = TypeGenreRessource::Professeur;
    // Only the genre key is compared (the 1), so this goes through the teachers one by one; the
    // index has no key for the civility.
    for (TArticle<TypeRessource>* a : ABase.XiRessource()->FIndexParGenreNomEtCode->TrouverArticles(masque, 1))
        if (a->Contenu.NumeroCivilite == ACivilite)
            return true;
    return !ABase.XiEleve()->NumerosArticlesDeCiviliteNumero(ACivilite).empty();
}

} // namespace

void NomPartitionCourante(TBaseXiOV& ABase, QString& ATexte)
{
    ATexte = TexteDePartition(ABase.XiPartition()->_Courant()->Contenu);
}

void NomPartition(TBaseXiOV& ABase, uint32_t ANumeroPartition, QString& ATexte)
{
    TypePartition p;
    // Two cases to keep apart: an unknown number gives the empty text, while a known partition
    // without a name gives the translated default.
    ATexte = ABase.XiPartition()->TryGet(ANumeroPartition, p) ? TexteDePartition(p) : QString();
}

void NomCiviliteCourante(TBaseXiOV& ABase, QString& ATexte)
{
    ATexte = ABase.XiCivilite()->_Courant()->Contenu.Nom.EnChaine();
}

void NomCivilite(TBaseXiOV& ABase, uint32_t ANumeroCivilite, QString& ATexte)
{
    TypeCivilite c;
    ATexte = ABase.XiCivilite()->TryGet(ANumeroCivilite, c) ? c.Nom.EnChaine() : QString();
}

void CiviliteRessourceCourante(TBaseXiOV& ABase, QString& ATexte)
{
    ATexte = TexteDeCiviliteDeRessource(ABase, ABase.XiRessource()->_Courant()->Contenu);
}

void CiviliteRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource, QString& ATexte)
{
    TypeRessource r;
    ATexte = ABase.XiRessource()->TryGet(ANumeroRessource, r) ? TexteDeCiviliteDeRessource(ABase, r) : QString();
}

bool ParcourirProfesseursDeCiviliteCourante(TBaseXiOV& ABase, const TMethodeParcours& AMethode, void* AParametre)
{
    // Read once before the walk, so the set of teachers stays that of the starting civility even
    // if the method called moves the civility cursor.
    const uint32_t civilite = ABase.XiCivilite()->_Courant()->Numero();
    TXiRessource* ressources = ABase.XiRessource();
    const uint32_t vide = ressources->NumeroArticleVide(TypeGenreRessource::Professeur);
    TypeRessource masque;
    masque.Genre = TypeGenreRessource::Professeur;
    // The numbers are collected before the first call, because the method may change a teacher's
    // name or civility and so disturb the index being read.
    std::vector<uint32_t> professeurs;
    for (TArticle<TypeRessource>* a : ressources->FIndexParGenreNomEtCode->TrouverArticles(masque, 1))
        if (a->FNumero != vide && a->Contenu.NumeroCivilite == civilite)
            professeurs.push_back(a->FNumero);
    // Must be created before the first Acceder, while the cursor is still at the caller's
    // position. As a local object it also covers the early exit from the loop.
    TGardeCurseur garde(ressources->_Courant());
    bool resultat = false;
    for (uint32_t p : professeurs) {
        // A teacher that can no longer be reached, for instance one removed by an earlier call, is
        // passed over without ending the walk.
        if (!ressources->_Courant()->Acceder(p))
            continue;
        // The result is the last answer received. With teachers 12, 15 and 20 and a method that
        // answers true on 15, 20 is not visited and the walk returns true; with no teacher at all
        // it returns false.
        resultat = AppelerParcours(AMethode, AParametre);
        if (resultat)
            break;
    }
    return resultat;
}

bool CiviliteCouranteUtilisee(TBaseXiOV& ABase)
{
    return CiviliteEnUsage(ABase, ABase.XiCivilite()->_Courant()->Numero());
}

bool CiviliteUtilisee(TBaseXiOV& ABase, uint32_t ANumeroCivilite)
{
    return CiviliteEnUsage(ABase, ANumeroCivilite);
}

void NomPaysCourant(TBaseXiOV& ABase, QString& ATexte)
{
    ATexte = ABase.XiPays()->_Courant()->Contenu.Nom;
}

void NationalitePaysCourant(TBaseXiOV& ABase, QString& ATexte)
{
    ATexte = ABase.XiPays()->_Courant()->Contenu.Nationalite;
}

void CodePaysCourant(TBaseXiOV& ABase, QString& ATexte)
{
    ATexte = ABase.XiPays()->_Courant()->Contenu.Code;
}

void LibellePays(TBaseXiOV& ABase, uint32_t ANumeroPays, QString& ATexte)
{
    TypePays p;
    ATexte = ABase.XiPays()->TryGet(ANumeroPays, p) ? p.Nom : QString();
}

// A nationality is stored as the number of a country, and its text is a field of that country's
// record, beside the name and the code.
void NationalitePays(TBaseXiOV& ABase, uint32_t ANumeroPays, QString& ATexte)
{
    TypePays p;
    ATexte = ABase.XiPays()->TryGet(ANumeroPays, p) ? p.Nationalite : QString();
}

void CodePays(TBaseXiOV& ABase, uint32_t ANumeroPays, QString& ATexte)
{
    TypePays p;
    ATexte = ABase.XiPays()->TryGet(ANumeroPays, p) ? p.Code : QString();
}

bool PaysCourantUtilise(TBaseXiOV& ABase)
{
    // The rule for countries is held by the query object, not by the table as for civilities; its
    // answer is negated because it says whether deletion is possible.
    return !ABase.RequetesPays()->EstSupprimable(ABase.XiPays()->_Courant()->Numero());
}

bool AccederModaliteAdmissionParLibelle(TBaseXiOV& ABase, const TypeChaineCourte<60>& ALibelle)
{
    TXiModaliteAdmission* modalites = ABase.XiModaliteAdmission();
    // The label index ignores case: the exact label is looked for among the equal keys.
    TypeModaliteAdmission masque;
    masque.Libelle = ALibelle;
    const QString libelle = ALibelle.EnChaine();
    // If the table holds "Concours" and "concours" is asked for, the index returns the article but
    // the comparison rejects it. Acceder is called only on an exact match, and its own answer is
    // returned, so true means that the cursor really stands on the modality.
    for (TArticle<TypeModaliteAdmission>* a : modalites->FIndexParLibelle->TrouverArticles(masque))
        if (a->Contenu.Libelle.EnChaine() == libelle)
            return modalites->_Courant()->Acceder(a->FNumero);
    return false;
}

bool ModaliteAdmissionCouranteReferencee(TBaseXiOV& ABase)
{
    TXiModaliteAdmission* modalites = ABase.XiModaliteAdmission();
    // The table itself answers here; unlike CiviliteEnUsage, no search through the persons is
    // added.
    return modalites->ArticleEstReference(modalites->_Courant()->Numero());
}

void LibelleModaliteAdmissionCourante(TBaseXiOV& ABase, QString& ATexte)
{
    ATexte = ABase.XiModaliteAdmission()->_Courant()->Contenu.Libelle.EnChaine();
}

void LibelleModaliteAdmission(TBaseXiOV& ABase, uint32_t ANumero, QString& ATexte)
{
    // The label is a short string of limited length in the record, hence the conversion with
    // EnChaine before it is handed out.
    TypeModaliteAdmission m;
    ATexte = ABase.XiModaliteAdmission()->TryGet(ANumero, m) ? m.Libelle.EnChaine() : QString();
}

} // namespace orv
