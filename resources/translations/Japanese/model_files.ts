<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ThreeMFPackage</name>
    <message>
        <source>%1 of %2 triangles, which name corners or texture points the model lacks</source>
        <translation>%2 個の三角形のうち %1 個（モデルにない頂点またはテクスチャ点を参照しています）</translation>
    </message>
    <message>
        <source>the colours of the base materials (those triangles are shown grey)</source>
        <translation>ベースマテリアルの色（これらの三角形はグレーで表示されます）</translation>
    </message>
    <message>
        <source>texture pictures (%1)</source>
        <translation>テクスチャ画像（%1）</translation>
    </message>
    <message>
        <source>the objects of further model parts (%1)</source>
        <translation>ほかのモデルパーツのオブジェクト（%1）</translation>
    </message>
    <message>
        <source>The 3MF library could not read this package (%1). Its model part was read directly, but these could not be read: %2.</source>
        <translation>3MF ライブラリはこのパッケージを読み込めませんでした（%1）。モデルパーツを直接読み込みましたが、次のものは読み込めませんでした：%2。</translation>
    </message>
</context>
</TS>
