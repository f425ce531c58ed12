/*
 * Builds a subject's text from its code, name and long label, gives its colour as a second result,
 * and makes sorted lists of these texts. Lists follow one path: an index of the subject table
 * orders the numbers, the overload without a colour formats each one by calling the overload with
 * a colour, and the texts are joined.
 */
#include "timetable/visu/RequetesVisuMatiere.h"

#include "domain/matieres/Matiere.h"
#include "timetable/visu/TextesVisu.h"

namespace orv {

namespace {

// Writes the separator only when there is text before it, so the first piece stands alone. The
// caller must test the piece itself: an empty one would leave a trailing separator.
void AjouterApresSeparateur(QString& ATexte, const QString& APiece, const QString& ASeparateur)
{
    ATexte = ATexte.isEmpty() ? APiece : ATexte + ASeparateur + APiece;
}

} // namespace

TRequetesVisuMatiere::TRequetesVisuMatiere(TXiMatiere* AXiMatiere) : FXiMatiere(AXiMatiere) {}

QString TRequetesVisuMatiere::GetNomMatiereSelonParametres(uint32_t ANumero,
                                                           const TypeParametresAffichage& AParametres,
                                                           TColor& ACouleur, const QString& ASeparateur) const
{
    using P = TypeParametreAffichage;
    // Set before the first return, so the caller's variable holds white when the subject is
    // missing or PAI_Couleur is absent, whatever it held before.
    ACouleur = CouleurBlancheMatiere;
    const TArticle<TypeMatiere>* a = ANumero != 0 ? FXiMatiere->GetArticle(ANumero) : nullptr;
    if (!a)
        return QString();
    const TypeMatiere& m = a->Contenu;
    if (AParametres.Contient(P::PAI_Couleur))
        ACouleur = m.CouleurMatiere;
    QString r;
    // An empty code needs no test: r stays empty and the next piece is then written without a
    // separator.
    if (AParametres.Contient(P::PAI_Code))
        r = m.CodeMatiere;
    if (AParametres.Contient(P::PAI_Nom) && !m.Libelle.isEmpty())
        AjouterApresSeparateur(r, m.Libelle, ASeparateur);
    if (AParametres.Contient(P::PAI_LibelleLong) && !m.NomComplet.isEmpty())
        AjouterApresSeparateur(r, m.NomComplet, ASeparateur);
    return r;
}

QString TRequetesVisuMatiere::GetNomMatiereSelonParametres(uint32_t ANumero,
                                                           const TypeParametresAffichage& AParametres,
                                                           const QString& ASeparateur) const
{
    TColor couleur = 0;
    return GetNomMatiereSelonParametres(ANumero, AParametres, couleur, ASeparateur);
}

QString TRequetesVisuMatiere::StrNomMatieresSelonParametres(const std::vector<uint32_t>& ATableauNumeros,
                                                            const TypeParametresAffichage& AParametres,
                                                            const TypeParamsChampTri& AParamsTri,
                                                            const QString& ASeparateur) const
{
    using C = TypeParamChampTri;
    // The name index is the default, and the order of the else-if chain ranks the criteria:
    // CT_Code with CT_Couleur sorts by code.
    TIndexComparaison<TypeMatiere>* index = FXiMatiere->FIndexParLibelleEtCodeMatiere;
    if (AParamsTri.Contient(C::CT_Code))
        index = FXiMatiere->FIndexParCodeMatiereEtLibelle;
    else if (AParamsTri.Contient(C::CT_LibelleLong))
        index = FXiMatiere->FIndexParNomComplet;
    else if (AParamsTri.Contient(C::CT_Couleur))
        index = FXiMatiere->FIndexParCouleurEtNom;
    QStringList textes;
    for (uint32_t n : index->TrierNumeros(ATableauNumeros))
        textes.append(GetNomMatiereSelonParametres(n, AParametres, ASeparateur));
    return JoindreTextes(textes);
}

QString TRequetesVisuMatiere::ListerMatieres(const std::vector<uint32_t>& ATableNumeros) const
{
    // The ", " passed here separates the pieces of one subject and, with the name alone, is not
    // written; the commas of the list come from JoindreTextes.
    return StrNomMatieresSelonParametres(ATableNumeros, TypeParametresAffichage{TypeParametreAffichage::PAI_Nom},
                                         TypeParamsChampTri{TypeParamChampTri::CT_Nom}, QStringLiteral(", "));
}

} // namespace orv
