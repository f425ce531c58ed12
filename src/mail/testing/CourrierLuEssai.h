#pragma once
// For tests only: a message text read back by Python's own mail and HTML readers (the standard
// modules email and html.parser), as a mail program would read it, so that a test checks what a
// reader sees rather than the text the code meant to write.
//
//   const QJsonObject lu = test::LireCourrierAvecPython(texte.toLatin1());
//   ASSERT_TRUE(lu.value("erreur").toString().isEmpty()) << ...;
//   EXPECT_EQ(lu["sujet"].toString(), "Réunion");
//
// The answer: "sujet", "de", "a", "cc" (the headers decoded, each address as its name and its
// address), "mailer" and "identifiant" (X-Mailer and Message-ID), "type" (the outermost media type),
// "defauts" (what the reader found malformed), "parties" (each leaf: "type", "nom" (file name),
// "cid", "disposition", "octets" (the decoded content in base64)) and "html" (the first page:
// "titre", "texte", "img" (the sources), "alt", "spans"); "erreur" when Python could not run.

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace orv::test {

// The Python of the system (where its Debian modules are installed), else the first on the path.
QString ProgrammePython();

// Runs the script with the arguments, the bytes on its standard input; its standard output, or
// empty with AErreur saying why.
QByteArray ExecuterPython(const QString& AScript, const QStringList& AArguments, const QByteArray& AEntree,
                          QString* AErreur = nullptr);

QJsonObject LireCourrierAvecPython(const QByteArray& AMessage);

} // namespace orv::test
