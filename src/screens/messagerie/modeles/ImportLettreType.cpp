#include "screens/messagerie/modeles/ImportLettreType.h"

#include "core/serialisation/Stream.h"
#include "mail/courrier/CourrierOV.h"
#include "screens/messagerie/modeles/MondeModelesMessages.h"

#include <QFile>
#include <QFileInfo>

namespace orv {

namespace {

constexpr qsizetype LongueurMaxNomFichierLettre = 255;

} // namespace

bool RecupererFichierLettreType(IMondeModelesMessages& AMonde, const QString& AChemin)
{
    QFile fichier(AChemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return false;
    const QByteArray contenu = fichier.readAll();
    const QString nom = QFileInfo(AChemin).fileName();
    if (nom.size() > LongueurMaxNomFichierLettre)
        return false;
    // A letter without editor: its header only.
    TCourrierOV lettre(TContexteRubriques{});
    TMemoryStream flux(contenu);
    try {
        if (!lettre.LireCourrier(&flux))
            return false;
    } catch (const std::exception&) {
        return false;
    }
    // The kind and category are the file's own numbers: one that no template can have would be
    // stored as it stands (or cut to a byte into another kind) and listed under no known title.
    const int32_t genre = lettre.Structure()._GenreDestinataire;
    const int32_t categorie = lettre.Structure()._Categorie;
    if (genre < 0 || genre > int32_t(TypeGenreIndividuMessage::GIM_Parent) || categorie < 0
        || categorie > int32_t(TypeCategorieMessage::CM_Absence))
        return false;
    TypeLettreType modele;
    modele.Libelle = lettre.Structure().Libelle;
    modele._GenreDestinataire = lettre.Structure()._GenreDestinataire;
    modele._Categorie = lettre.Structure()._Categorie;
    // The template of the same kind and category kept in a file of that name gives its label.
    for (uint32_t n : AMonde.NumerosLettresTypes({EntierStockeEnEnum<TypeGenreIndividuMessage>(modele._GenreDestinataire)},
                                                 {EntierStockeEnEnum<TypeCategorieMessage>(modele._Categorie)}))
        if (AMonde.NomFichierLettreType(n) == nom) {
            modele.Libelle = AMonde.LettreType(n).Libelle;
            break;
        }
    if (modele.Libelle.isEmpty())
        return false;
    if (const uint32_t existant = AMonde.LettreTypeDeLibelle(modele.Libelle, modele._GenreDestinataire); existant != 0) {
        if (AMonde.FichierPresent(existant))
            return false;
        return AMonde.ReenregistrerFichierLettreType(existant, contenu).EstSucces();
    }
    return AMonde.CreerLettreType(modele, nom, contenu).EstSucces();
}

uint32_t ImporterFichiersLettresTypes(IMondeModelesMessages& AMonde, const QStringList& AChemins)
{
    uint32_t importes = 0;
    for (const QString& chemin : AChemins)
        if (RecupererFichierLettreType(AMonde, chemin))
            ++importes;
    return importes;
}

} // namespace orv
