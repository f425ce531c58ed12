/*
 * Turns the columns of an export into the fields of a dBase file model, then each exported line
 * into one record of the stream. InitialiserCible walks the column tree once to define the fields
 * and write the header; ExporterTuple walks the same tree for each line and pairs values with
 * fields by position alone, so both walks must give the columns in the same order. The model holds
 * a single current record, emptied, filled and written line after line. FinaliserCible ends the
 * file and lets go of the model, after which a new InitialiserCible is needed before any line.
 */
#include "exchange/dbase/CibleExportDBase.h"

#include "exchange/dbase/ExceptionsDBase.h"
#include "exchange/dbase/FichierDBase.h"
#include "exchange/dbase/Messages.h"
#include "exchange/moteur/ChampImportExport.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/moteur/ExceptionsImportExport.h"
#include "platform/rtl/Encodage.h"
#include "platform/rtl/Format.h"

#include <QSet>

namespace orv {

namespace {

// The name a column's field takes: its title as the descriptor holds it (10 Windows-1252
// bytes), made unique among AUtilises (compared without regard to case) by a number replacing
// its last characters.
QString NomUnique(const QString& ATitre, QSet<QString>& AUtilises)
{
    // Encoded before being cut, so that the limit counts bytes of the descriptor, then decoded so
    // that the comparison is made on the name as it will be stored.
    const TEncodage ansi = TEncodage::ANSI();
    QString base = ansi.Decoder(ansi.Encoder(ATitre).left(dbase::LongueurNom));
    if (base.isEmpty())
        base = QStringLiteral("CHAMP");
    QString nom = base;
    // The number is always put on base, not on the preceding attempt, and takes only the room it
    // needs: "NOM ET PRE" gives "NOM ET PR1", at n = 10 "NOM ET P10", while the short "CHAMP"
    // gives "CHAMP1" with nothing lost.
    for (int32_t n = 1; AUtilises.contains(nom.toUpper()); ++n) {
        const QString suffixe = QString::number(n);
        nom = base.left(dbase::LongueurNom - suffixe.size()) + suffixe;
    }
    AUtilises.insert(nom.toUpper());
    return nom;
}

} // namespace

TCibleExportDBase::TCibleExportDBase(TStream& AStream, TOptionsFormatImportExport& AOptionsFormat)
    : FStream(AStream), FOptionsFormat(&AOptionsFormat)
{
}

// Defined here, where TFichierDBase is complete; the header only declares it.
TCibleExportDBase::~TCibleExportDBase() = default;

TypeChampDBase TCibleExportDBase::GenreChampColonne(const TChampImportExport*) const { return TypeChampDBase::DBCHAINE; }

int32_t TCibleExportDBase::LongueurChampColonne(const TChampImportExport* AChamp) const
{
    // From the field outwards, so its own width wins over that of an enclosing composite. The
    // first entry found ends the search, whatever its value.
    for (const TChampImportExport* champ = AChamp; champ != nullptr; champ = champ->PereComposite()) {
        const QString path = champ->GetPath();
        for (const TypeViewImportExportChampComplet& entree : FTableLongueur)
            if (entree.NomRef == path)
                return entree.TailleFixe;
    }
    // Kept apart from 0 on purpose: InitialiserCible widens -1 to the maximum but raises a width
    // of 0 to 1.
    return -1;
}

void TCibleExportDBase::InitialiserCible(TCorrespondanceExport& ACorrespondance)
{
    ACorrespondance.InitialiserArbre(*FOptionsFormat);
    // The pointers in FChampsDBase lead into the model, so the list is emptied as soon as the
    // model is replaced.
    FFichierDBase = CreerPartage<TFichierDBase>();
    FChampsDBase.clear();
    QSet<QString> utilises;
    ACorrespondance.InitialiserParcoursArbre();
    TChampImportExport* champ = nullptr;
    QString titre;
    while (ACorrespondance.GetNextNomColonne(champ, titre)) {
        int32_t longueur = LongueurChampColonne(champ);
        if (longueur == -1)
            longueur = dbase::LongueurChampMax; // no width: as wide as a field goes, nothing cut
        else if (longueur < 1)
            longueur = 1;
        else if (longueur > dbase::LongueurChampMax)
            longueur = dbase::LongueurChampMax; // the length is one byte
        // The record's length is a 16-bit count.
        const int32_t reste = dbase::TailleMax16 - int32_t(FFichierDBase->TailleArticle());
        // With 35 bytes left, a column of 100 becomes 35. With nothing left the width stays as it
        // is, and defining the field is what fails.
        if (longueur > reste && reste >= 1)
            longueur = reste;
        const QString nom = NomUnique(titre, utilises);
        const TypeChampDBase genre = GenreChampColonne(champ);
        // Date, boolean and memo fields have a width set by their kind; the view's width and the
        // narrowing above count for the other kinds alone.
        const int32_t taille = genre == TypeChampDBase::DBDATE   ? dbase::LongueurDate
                               : genre == TypeChampDBase::DBBOOL ? dbase::LongueurBool
                               : genre == TypeChampDBase::DBMEMO ? dbase::LongueurMemo
                                                                 : longueur;
        // One entry a column, in the order of the walk: ExporterTuple finds the field again by
        // this index.
        FChampsDBase.push_back(FFichierDBase->DefinirChamp(nom, genre, taille, 0, QString()));
    }
    ACorrespondance.FinaliserParcoursArbre();
    // Written after the loop, because the header and descriptors depend on the complete set of
    // fields.
    FFichierDBase->EcrireEntete(FStream);
}

void TCibleExportDBase::ExporterTuple(TCorrespondanceExport& ACorrespondance)
{
    // Clears what the preceding line left, including one given up halfway by an error.
    FFichierDBase->ViderArticleDB();
    ACorrespondance.InitialiserParcoursArbre();
    try {
        TChampImportExport* champ = nullptr;
        QVariant valeur;
        size_t colonne = 0;
        while (ACorrespondance.GetNextDonneeExport(*FOptionsFormat, champ, valeur)) {
            if (colonne < FChampsDBase.size()) {
                TInfoChampDBase* champDBase = FChampsDBase[colonne];
                QString texte = valeur.toString();
                // A blank text is not an unreadable number: it takes the other branch, like the
                // text of a character field.
                if (auto* nombre = dynamic_cast<TChampDBaseNum*>(champDBase); nombre != nullptr && !texte.trimmed().isEmpty()) {
                    bool lu = false;
                    const double v = QString(texte).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&lu);
                    if (!lu)
                        throw EExceptionImportExport(
                            Format(QString::fromUtf8(MessagesDBase::NombreIllisible), {texte, champDBase->NomChamp()}));
                    if (!nombre->EcrireNum(v))
                        throw EExceptionImportExport(Format(QString::fromUtf8(MessagesDBase::NombreTropLong),
                                                            {texte, champDBase->NomChamp(), int32_t(nombre->TailleChamp())}));
                } else {
                    champDBase->TransfererValeur(true, texte, true);
                }
            }
            ++colonne;
            // The variable serves for all the columns; emptied, it cannot carry one column's value
            // into the next.
            valeur.clear();
        }
    } catch (...) {
        // Clean-up only: the same exception goes on to the caller.
        ACorrespondance.FinaliserParcoursArbre();
        throw;
    }
    ACorrespondance.FinaliserParcoursArbre();
    // Reached only when every column was accepted, so a line refused in the loop leaves no partial
    // record in the stream.
    FFichierDBase->EcrireArticleDB(FStream);
}

void TCibleExportDBase::FinaliserCible()
{
    // Nothing to end: the target was not initialised, or has already been finalised.
    if (!FFichierDBase)
        return;
    // The file model goes whatever the writing of its end does.
    IPtr<TFichierDBase> fichier = std::move(FFichierDBase);
    // These pointers must not outlive the model, which is freed when the local holder goes out of
    // scope, even if the last writing throws.
    FChampsDBase.clear();
    fichier->Finaliser(FStream);
}

} // namespace orv
