#pragma once
// TNomFichierComplet: a full file name (empty at creation) with its extension and folder.
// TNomFichierCompletHTML adds the default root file of a base's HTML publication.

#include <QString>

namespace orv {

class TNomFichierComplet
{
public:
    virtual ~TNomFichierComplet() = default;

    // The extension with its dot ("/a/b.htm" → ".htm"); empty when the name has none.
    QString GetExtension() const;
    // The folder without its final separator ("/a/b.htm" → "/a"; "/b.htm" → "/"); empty for a
    // bare name.
    QString RepertoireDuFichier() const;

    QString FNomComplet;
};

class TNomFichierCompletHTML : public TNomFichierComplet
{
public:
    // The program's folder, "Dossier_HTML/", the base file's name without folder and extension
    // and without its trailing blanks and control characters, then "/index.htm".
    static QString FichierCompletParDefaut(const QString& ANomFichierBase);
};

} // namespace orv
