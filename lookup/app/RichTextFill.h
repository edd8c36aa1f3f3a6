#pragma once
// Fills a rich-text view from what the search flow shows: a plain text as it
// is, an RTF document as the reader's runs (bold, italic, underline, super-
// and subscript, colours).
#include <QTextEdit>

#include "clsSearchFlow.h"

void ShowView(QTextEdit& view, const clsSearchFlow::View& content);
